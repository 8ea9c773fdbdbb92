#include "hud/Game.hpp"
#include "scenes/attic/AtticPlayer.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace vellmoor {
namespace {

using TrainAndDumbwaiter = Attic;
using TrainAndDumbwaiterBaked = AtticBaked;

/// From the train room, the wrench used on the jammed wheel.
void freeTheWheel(Player& player) {
    player.enter("vm2_attic2");
    player.enter("vm2_closeup_dumbwaiter_attic");
    player.arrange([](Game& game) { game.hud.updateInventory(invWrench); });
    player.settle();
    player.select(invWrench);
    player.tap("wheel");
}

TEST_F(TrainAndDumbwaiter, TheFreedWheelSendsTheCarDownToTheCellarAndThePlayerOnToTheFirstAttic) {
    freeTheWheel(player);
    player.wait(3300ms);
    EXPECT_EQ(scene(), "vm2_closeup_dumbwaiter_basement2");
    // The car takes a second to come, 1.3 seconds to arrive, and then the scene leads on at once.
    player.wait(2000ms);
    EXPECT_EQ(scene(), "vm2_closeup_dumbwaiter_basement2");
    player.wait(300ms);
    EXPECT_EQ(scene(), "vm2_attic1");
}

/// The laser through the raised hatch, with the door down and no trophy: the crossing is lit.
void lightTheCrossing(GameData& story) {
    story.laserStarterPowered = true;
    story.attic2DoorRaised = false;
    story.attic2HatchRaised = true;
}

TEST_F(TrainAndDumbwaiter, HeldAtTheCrossingTheTrainBrakesOnlyIfItHadNotSlowedDownInTheRoom) {
    struct Case {
        double stoodAt;
        bool rollsIn;
        bool brakes;
    };
    for (const auto& [stoodAt, rollsIn, brakes] : {
             Case{400, false, false}, // already standing at the crossing
             Case{315, true, false},  // coming up to it, slowing down
             Case{400.5, true, true}, // just past it
             Case{760, true, true},
         }) {
        SCOPED_TRACE(stoodAt);
        // The room holds its own train at the lit crossing, silent, so that what is heard is the close-up's.
        lightTheCrossing(story());
        player.enter("vm2_attic2");
        story().toyTrainXAtCloseUp = stoodAt;
        player.enter("vm2_closeup_train");
        EXPECT_EQ(static_cast<bool>(player.game().engine.busy), rollsIn);
        EXPECT_EQ(player.heard("vm2_sfx_train_stop"), brakes);
        EXPECT_FALSE(player.heard("vm2_sfx_train"));
        player.settle();
    }
}

TEST_F(TrainAndDumbwaiter, TheTrainStandsSilentInTheDarkAndOnlyTheLaserChainIsHeard) {
    story().housePowerPhase = 2;
    lightTheCrossing(story());
    player.enter("vm2_closeup_train");
    player.wait(10s);
    EXPECT_FALSE(player.heard("vm2_sfx_train"));
    EXPECT_FALSE(player.heard("vm2_sfx_train_stop"));
    EXPECT_TRUE(player.heard("vm2_sfx_laser"));
    EXPECT_TRUE(player.heard("vm2_sfx_railroad_crossing"));
}

TEST_F(TrainAndDumbwaiterBaked, EverySceneBuildsInEveryStateThatReachesItLitAndDarkWithNothingMissing) {
    const Flags dumbwaiterFree{&GameData::dumbwaiterUnjammed};
    // The kitchen's half of the dumbwaiter decides nothing here, but is set in every way all the same.
    const Flags kitchenDone{&GameData::dumbwaiterBucketHung, &GameData::dumbwaiterDownspoutTaken};
    const Flags laserOn{&GameData::laserStarterPowered};
    const Flags keyTaken{&GameData::fishFoodKeyTaken};
    const Flags trophyPlaced{&GameData::trophyInDumbwaiter};
    const std::vector<std::vector<const Flags*>> stages{
        {},
        {&kitchenDone},
        {&laserOn},
        {&laserOn, &kitchenDone, &dumbwaiterFree},
        {&laserOn, &keyTaken, &dumbwaiterFree},
        {&laserOn, &keyTaken, &dumbwaiterFree, &trophyPlaced},
    };

    for (const int phase : {1, 2}) {
        for (std::size_t stage = 0; stage < stages.size(); ++stage) {
            // The crossing lights with the door down and the hatch up; the train stood anywhere along its run.
            for (const bool doorDown : {false, true}) {
                for (const double trainAt : {315.0, 400.0, 600.0}) {
                    GameData state;
                    state.housePowerPhase = phase;
                    for (const Flags* group : stages[stage]) raise(state, {group});
                    state.attic2DoorRaised = !doorDown;
                    state.attic2HatchRaised = doorDown;
                    state.toyTrainXAtCloseUp = trainAt;
                    visit(state,
                          {"vm2_closeup_train", "vm2_closeup_dumbwaiter_attic", "vm2_closeup_dumbwaiter_basement2"}, 9s,
                          fmt::format("at stage {} in phase {}, door {}, train at {}", stage, phase,
                                      doorDown ? "down" : "up", trainAt));
                }
            }
        }
    }
}

} // namespace
} // namespace vellmoor
