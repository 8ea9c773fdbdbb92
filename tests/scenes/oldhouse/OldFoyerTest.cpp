/*
 * Plays the foyer in two ways. One test taps its exits and checks which scene follows and what is
 * heard. The other builds the foyer and two close-ups from the baked assets at five points of the
 * story. Flags are set in the story data before a scene is entered or visited.
 */
#include "OldHousePlayer.hpp"

#include <gtest/gtest.h>

namespace vellmoor {
namespace {

using OldFoyer = OldHouse;
using OldFoyerBaked = OldHouseBaked;

TEST_F(OldFoyer, EachWayOutLeadsOnWithItsOwnSteps) {
    struct Way {
        const char* hotspot;
        const char* leadsTo;
        const char* sound;
    };
    // Set once for the whole loop, because story data outlasts each return to the foyer; the
    // basement row needs the door open to lead anywhere.
    story().oldBasementDoorOpen = true;
    for (const auto& [hotspot, leadsTo, sound] : {
             Way{"stairs", "vm2_vm1_upstairshall", "vm2_vm1_sfx_stairs2"},
             Way{"diningRoom", "vm2_vm1_diningroom", nullptr},
             Way{"parlour", "vm2_vm1_parlour", nullptr},
             Way{"wayBack", "vm2_vm1_frontofhouse", "vm2_sfx_stone_footsteps"},
             // The way down is silent until the lantern below is lit.
             Way{"basementDoor", "vm2_vm1_basement", nullptr},
         }) {
        SCOPED_TRACE(hotspot);
        player.enter("vm2_vm1_foyer");
        player.settle();
        player.tap(hotspot);
        EXPECT_EQ(scene(), leadsTo);
        EXPECT_FALSE(player.heard("vm2_vm1_sfx_halldoor"));
        // A row with a null sound still checks something: that the stairs stay silent.
        if (sound) EXPECT_TRUE(player.heard(sound));
        else EXPECT_FALSE(player.heard("vm2_vm1_sfx_stairs2"));
    }
    story().oldBasementLanternLit = true;
    player.enter("vm2_vm1_foyer");
    player.settle();
    player.tap("basementDoor");
    EXPECT_EQ(scene(), "vm2_vm1_basement");
    EXPECT_TRUE(player.heard("vm2_vm1_sfx_stairs2"));
}

TEST_F(OldFoyerBaked, TheHallAndItsCloseUpsBuildAtEveryStepWithNothingMissing) {
    // The rug turned back and the door open; the screws out; the grate lifted; the string taken and the painting
    // rubbed.
    for (const int stage : {0, 1, 2, 3, 4}) {
        // A fresh state for each stage, with the comparisons making the steps add up: stage 3 has
        // the rug, door, screws and grate done, but not the string or painting.
        GameData state;
        state.oldFoyerRugFlipped = state.oldBasementDoorOpen = stage >= 1;
        if (stage >= 2) state.grateScrewRemoved = {true, true, true, true};
        state.grateLifted = stage >= 3;
        state.grateStringTaken = state.paintingSymbolsRevealed = stage >= 4;
        visit(state, {"vm2_vm1_foyer", "vm2_vm1_closeup_grate", "vm2_vm1_closeup_painting"}, 6s,
              fmt::format("at stage {}", stage));
    }
}

} // namespace
} // namespace vellmoor
