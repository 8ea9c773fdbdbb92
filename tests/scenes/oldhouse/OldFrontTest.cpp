#include "OldHousePlayer.hpp"

#include <gtest/gtest.h>

namespace vellmoor {
namespace {

using OldFront = OldHouse;
using OldFrontBaked = OldHouseBaked;

TEST_F(OldFrontBaked, BothScenesBuildBeforeAndAfterTheDoorOpensAndTheDeedIsFoundWithNothingMissing) {
    for (const bool doorOpen : {false, true}) {
        for (const bool deed : {false, true}) {
            GameData state;
            state.oldFrontDoorOpen = doorOpen;
            state.deedTaken = deed;
            // Long enough for two flashes of lightning, whatever the pauses drawn.
            visit(
                state, {"vm2_vm1_frontofhouse", "vm2_vm1_closeup_address"}, 11s,
                fmt::format("with the door {} and the deed {}", doorOpen ? "open" : "shut", deed ? "taken" : "hidden"));
        }
    }
}

// The first flash waits three to five seconds from the room's arrival, and a visit after leaving waits afresh.
TEST_F(OldFront, TheLightningWaitsAtLeastThreeSecondsOnEveryVisit) {
    for (const int visit : {1, 2}) {
        SCOPED_TRACE(visit);
        player.enter("vm2_vm1_closeup_address");
        player.enter("vm2_vm1_frontofhouse");
        player.tap("sky"); // Only from here on is anything heard.
        player.wait(2900ms);
        EXPECT_FALSE(player.heard("vm2_vm1_sfx_lightning1a"));
        player.wait(2200ms);
        EXPECT_TRUE(player.heard("vm2_vm1_sfx_lightning1a"));
    }
}

TEST_F(OldFront, TheDoorLeadsIntoTheFoyerOnceOpenAndTheRoomSetsTheOldHousesMusic) {
    player.game().saved.userSettings.storyPhase = 5;
    story().oldFrontDoorOpen = true;
    player.enter("vm2_vm1_frontofhouse");
    EXPECT_EQ(player.game().saved.userSettings.storyPhase, 4);
    player.settle();
    player.tap("door");
    EXPECT_EQ(scene(), "vm2_vm1_foyer");
    EXPECT_TRUE(player.heard("vm2_sfx_stone_footsteps"));
}

} // namespace
} // namespace vellmoor
