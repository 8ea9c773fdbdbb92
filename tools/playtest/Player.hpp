#pragma once

#include "hud/Game.hpp"
#include "playtest/PlayError.hpp"
#include "playtest/Witness.hpp"

namespace vellmoor {

/// Plays the real game by real touches, on a clock that runs as fast as it can.
///
/// Whatever cannot be done throws a `PlayError`, and so does any picture or sound that the game fails to find, and any
/// change to the story that is saved later than the touch that made it, unless the scene marked it so.
class Player {
public:
    Player(Platform platform, Folder& saves, std::filesystem::path assets, SceneCatalogue scenes,
           std::uint64_t seed = 1);

    /// Starts the game at the splash. One that is running is dropped first, as if it were killed.
    void launch();
    /// Launches, taps through the splash, the title and Continue, and settles.
    void resume();
    bool isRunning() const { return game_ != nullptr; }
    Game& game();

    /// Changes the game behind its back, launching it if need be, and saves whatever `change` marks.
    void arrange(const std::function<void(Game&)>& change);
    /// Opens a scene or an item view from wherever the game is, and waits until it has come in.
    void enter(SceneId scene);
    /// The same, by its name.
    void enter(std::string_view name);
    /// The scene last accepted, or "none".
    std::string_view sceneName();

    // Points are in the scene area.

    void tap(Vec2 point);
    void tap(std::string_view name);
    void drag(std::span<const Vec2> path);
    /// The same for a quick finger: one move to each point, a frame apart, however far it lies.
    void flick(std::span<const Vec2> path);
    /// Opens the satchel and pages to the item as need be, waiting as a player would, and taps it.
    void select(Item item);

    /// Reads a talk to its end: presses Continue whenever it is offered, until the scene changes. Then settles.
    void listen();

    void wait(Duration time);
    /// Waits until `busy` has been free for a whole second.
    void settle();

    /// Sets the device's clock to a year, for whatever asks for the date from now on.
    void setYear(int year) { witness.year = year; }

    /// Whether that effect or loop has been started since the last touch began.
    bool heard(std::string_view sound) const;

private:
    void step();
    void checkNothingIsMissing();
    void noteSave(SaveFile file, const SavedAt& where);
    void checkStepsAreWhole();
    void waitUntil(std::string_view what, const std::function<bool()>& happened);
    void tapOnStage(Vec2 point);
    void press(Vec2 stagePoint);
    void lift(Vec2 stagePoint);
    Vec2 onStage(Vec2 scenePoint);

    Witness witness;
    Folder& saves;
    std::filesystem::path assets;
    SceneCatalogue scenes;
    std::uint64_t seed;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Game> game_;
    std::vector<std::string> lateSaves;
};

} // namespace vellmoor
