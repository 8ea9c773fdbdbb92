#pragma once

#include "playtest/Script.hpp"
#include "runtime/MemoryFolder.hpp"

namespace vellmoor {

/// A careless player. All that it does goes through a play script, so that whatever it breaks can be replayed.
class Monkey {
public:
    /// Told each command before it is performed.
    using Recorder = std::function<void(const std::string&)>;

    Monkey(Platform platform, const std::filesystem::path& assets, const SceneCatalogue& scenes, std::uint64_t seed,
           Recorder recorder);

    /// Fills the satchel and sets story slots at random, with no regard for what a game could really reach.
    void scrambleStory();
    /// Taps, drags, waits and kills the game, coming back to `scene` again and again. Throws `std::runtime_error` if
    /// something is missing, `busy` stays raised, or the game is left with no way on.
    void play(SceneId scene, int inputs);

private:
    void perform(const std::string& command);
    void act();
    void checkThereIsAWayOn();
    /// "X Y" somewhere on a random touch area, mostly not the HUD's.
    std::string somewhere();

    MemoryFolder saves;
    Player player;
    Script script;
    Random random;
    Recorder recorder;
};

} // namespace vellmoor
