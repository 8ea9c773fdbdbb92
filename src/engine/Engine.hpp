#pragma once

#include "engine/Audio.hpp"
#include "engine/Clock.hpp"
#include "engine/Random.hpp"
#include "engine/Stage.hpp"

namespace vellmoor {

/// One running world: its time, its display list, its sound and its input. It must outlive all that is built on it.
class Engine {
public:
    Engine(Platform platform, std::uint64_t seed);

    /// Input waits here for the next step. Points are on the stage.
    void press(Vec2 point) { input.push_back({Input::Kind::press, point}); }
    void move(Vec2 point) { input.push_back({Input::Kind::move, point}); }
    void lift(Vec2 point) { input.push_back({Input::Kind::lift, point}); }
    /// Where the mouse or the finger last was.
    [[nodiscard]] Vec2 pointer() const { return pointer_; }

    /// One sixtieth of a second: input, then animations and their completions, then timers, then frame callbacks.
    void step();

    /// Null, and reported, when there is no such picture.
    std::shared_ptr<Texture> picture(std::string_view name);

    Graphics& graphics;
    System& system;
    /// The input lock. While it is raised, taps do nothing.
    Lock busy;
    Random random;
    Clock clock;
    Audio audio;
    /// For what must outlive every scene.
    Director director;
    Stage stage;

private:
    struct Input {
        enum class Kind { press, move, lift };
        Kind kind;
        Vec2 point;
    };

    void handle(const Input& event);
    void touch(Touch::Phase phase);

    std::vector<Input> input;
    Vec2 pointer_;
    std::optional<Vec2> touchStart;
};

} // namespace vellmoor
