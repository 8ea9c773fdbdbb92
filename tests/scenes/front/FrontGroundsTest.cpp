#include "playtest/Player.hpp"
#include "runtime/MemoryFolder.hpp"
#include "scenes/front/FrontScenes.hpp"
#include "scenes/front/ShapeTray.hpp"
#include "support/FakePlatform.hpp"

#include <gtest/gtest.h>

namespace vellmoor {
namespace {

/// The front grounds by themselves, with empty scenes where they lead into the rest of the game.
class FrontGrounds : public testing::Test {
protected:
    struct Neighbour : Scene {
        explicit Neighbour(Game& game) : Scene(game.engine) {}
    };

    static SceneCatalogue scenes() {
        SceneCatalogue catalogue;
        addFrontScenes(catalogue);
        for (const char* name :
             {"tolk", "vm2_patio", "vm2_foyer", "vm2_doorbell", "vm2_backhallway", "vm2_closeup_grandpa3"})
            catalogue.add<Neighbour>(name);
        return catalogue;
    }

    FrontGrounds() { player.launch(); }

    GameData& story() { return player.game().saved.gameData; }
    std::string scene() { return player.game().stagehand.sceneName(); }

    /// Where the game comes to rest after arriving in the yard.
    std::string crossYard() {
        player.enter("vm2_frontyard2");
        player.settle();
        return scene();
    }

    /// Where everything in a group lies, at every depth.
    static std::vector<Vec2> layout(const Group& group) {
        std::vector<Vec2> places;
        for (const auto& child : group.children()) {
            places.push_back(child->position);
            if (const auto* inner = dynamic_cast<const Group*>(child.get())) {
                const auto deeper = layout(*inner);
                places.insert(places.end(), deeper.begin(), deeper.end());
            }
        }
        return places;
    }

    /// Whether anything in the scene on stage moves by itself over a few frames.
    bool sceneStirs() {
        const Scene& shown = *player.game().stagehand.currentScene();
        const auto before = layout(shown);
        player.wait(100ms);
        return layout(shown) != before;
    }

    /// A drag that is faster than any script's.
    void flick(Vec2 from, Vec2 to) {
        const Group& view = player.game().stagehand.view();
        Engine& engine = player.game().engine;
        engine.press(view.toStage(from));
        engine.move(view.toStage(to));
        engine.lift(view.toStage(to));
        player.wait(150ms);
    }

    FakePlatform machine;
    MemoryFolder saves;
    Player player{machine, saves, VELLMOOR_SOURCE_DIR, scenes()};
};

TEST_F(FrontGrounds, ThePowerGoesAndComesBackOnceEach) {
    story().alarmClockGivenToGrandpa = true;
    EXPECT_EQ(crossYard(), "vm2_closeup_grandpa3");
    EXPECT_EQ(crossYard(), "vm2_frontyard2");
    EXPECT_EQ(story().housePowerPhase, 2);

    story().newFuseFitted = true;
    EXPECT_EQ(crossYard(), "vm2_backhallway");
    EXPECT_EQ(crossYard(), "vm2_frontyard2");
    EXPECT_EQ(story().housePowerPhase, 1);
}

TEST_F(FrontGrounds, APowerCutThatWasNeverShownDoesNotUndoTheNewFuse) {
    story().alarmClockGivenToGrandpa = true;
    story().housePowerPhase = 2;
    story().newFuseFitted = true;
    EXPECT_EQ(crossYard(), "vm2_backhallway");
    EXPECT_EQ(crossYard(), "vm2_frontyard2");
    EXPECT_EQ(story().housePowerPhase, 1);
}

TEST_F(FrontGrounds, AFingerThatSlidesOntoThePatioLeavesForIt) {
    player.enter("vm2_frontyard2");
    flick({330, 450}, {200, 450});
    EXPECT_EQ(scene(), "vm2_patio");
}

TEST_F(FrontGrounds, TheDriveStopsItsCloudsForEveryCloseUp) {
    for (const char* spot : {"trunk", "wheelWell", "jack", "socket", "interior"}) {
        player.enter("vm2_outsidegarage");
        player.settle();
        ASSERT_TRUE(sceneStirs());
        player.tap(spot);
        EXPECT_NE(scene(), "vm2_outsidegarage") << spot;
        EXPECT_FALSE(sceneStirs()) << spot;
    }
}

TEST_F(FrontGrounds, TheDoorbellRingsOnceWhenItsThreeTasksAreDone) {
    const auto goIn = [this] {
        player.enter("vm2_frontofhouse");
        player.settle();
        player.tap("door");
        return scene();
    };
    story().frontDoorStonePlaced = true;
    const std::array tasks{&story().newFuseFitted, &story().mailerPosted, &story().laserStarterPowered};
    for (bool* task : tasks) *task = true;
    for (bool* task : tasks) {
        *task = false;
        EXPECT_EQ(goIn(), "vm2_foyer");
        *task = true;
    }
    EXPECT_EQ(goIn(), "vm2_doorbell");
    EXPECT_EQ(goIn(), "vm2_foyer");
}

TEST_F(FrontGrounds, AFullShapeBoardCountsOnlyOnTheSlowTimer) {
    for (const bool slow : {false, true}) {
        story().shapeBoardSlowTimer = slow;
        player.enter("vm2_closeup_perfection");
        player.tap("dial");
        player.wait(1600ms);
        for (const auto& [start, hole] : ShapeTray::pieces) flick(start, hole);
        player.wait(5s);
        EXPECT_EQ(story().shapeBoardSolved, slow);
    }
}

} // namespace
} // namespace vellmoor
