#include "monkey/Monkey.hpp"
#include "folders/BuildFolders.hpp"
#include "scenes/Catalogue.hpp"
#include "support/FakePlatform.hpp"
#include "support/UnbuiltRoom.hpp"

#include <gtest/gtest.h>

namespace vellmoor {
namespace {

/// A room where nearly every tap starts a long show that holds the lock, and one small door leads out.
class Cinema : public Scene {
public:
    explicit Cinema(Game& game) : Scene(game.engine) {
        game.hud.changeHUDfromGameToMenu();
        for (int seat = 0; seat < 9; ++seat)
            hotspot("seat" + std::to_string(seat), {50.0 + 100 * seat, 300}, {100, 600}).onTap([this] {
                holdBusyFor(50s);
            });
        hotspot("door", {930, 620}, {60, 40}).onTap([&game] { game.stagehand.changeScene(SceneId::vm2_frontyard1); });
    }
};

TEST(Monkey, FindsTheWayOnThatOnlyOpensWhileTheLockIsFree) {
    SceneCatalogue scenes = allScenes();
    // In a room of the game that is not built yet.
    const SceneId cinema = unbuiltRoom(scenes);
    scenes.add<Cinema>(cinema);
    FakePlatform machine;
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        Monkey monkey(machine, sourceFolder(), scenes, seed, [](const std::string&) {});
        EXPECT_NO_THROW(monkey.play(cinema, 60)) << "seed " << seed;
    }
}

} // namespace
} // namespace vellmoor
