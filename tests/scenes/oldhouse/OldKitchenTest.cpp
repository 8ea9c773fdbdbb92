/*
 * Checks the microwave oven first as plain state, with no scene around it, and then the kitchen
 * that shows it. The kitchen tests draw on one table of story stages: one builds the room and its
 * close-ups at every stage, the other taps the room's places at chosen stages and checks where
 * they lead. Rows refer to stages by index, so reordering the table changes what they test.
 */
#include "scenes/oldhouse/MicrowaveOven.hpp"
#include "scenes/oldhouse/OldHousePlayer.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace vellmoor {
namespace {

using OldKitchen = OldHouse;
using OldKitchenBaked = OldHouseBaked;

// One tap means different things as the oven's state moves on. With the door open it puts ice in,
// then shuts the door, and once the ice has melted takes the arrow; with the door shut it opens
// the door, ice or no ice.
TEST(MicrowaveOven, EachStateOfTheOvenHasItsTapAndItsPictureInTheKitchen) {
    struct State {
        MicrowaveOven oven;
        MicrowaveOven::Tap tap;
        int picture;
        bool lit;
    };
    using enum MicrowaveOven::Tap;
    // The light is expected in just the two rows with the door shut on something: ice still frozen
    // (picture 5) and ice melted (picture 6). A shut, empty oven stays dark with picture 0.
    for (const auto& [oven, tap, picture, lit] : {
             State{{false, false, false, false}, openDoor, 0, false},
             State{{true, false, false, false}, putIceIn, 1, false},
             State{{true, true, false, false}, shutDoor, 2, false},
             State{{false, true, false, false}, openDoor, 5, true},
             State{{false, true, true, false}, openDoor, 6, true},
             State{{true, true, true, false}, takeArrow, 3, false},
             State{{true, true, true, true}, nothing, 4, false},
         }) {
        SCOPED_TRACE(
            fmt::format("open {} ice {} melted {} taken {}", oven.doorOpen, oven.iceIn, oven.melted, oven.arrowTaken));
        EXPECT_EQ(oven.tap(), tap);
        EXPECT_EQ(oven.kitchenPicture(), picture);
        EXPECT_EQ(oven.lit(), lit);
    }
}

/// From the locked refrigerator to the arrow taken: each thing half done, then finished.
const std::vector<std::vector<bool GameData::*>> stages{
    {},
    {&GameData::oldKitchenBackDoorOpen, &GameData::pigLockOpened, &GameData::calendarOctoberTorn,
     &GameData::microwaveDoorOpen},
    {&GameData::oldKitchenBackDoorOpen, &GameData::pigLockOpened, &GameData::fridgeChainsFallen,
     &GameData::freezerDoorOpen, &GameData::calendarOctoberTorn, &GameData::calendarNovemberTorn,
     &GameData::alphabetMagnetTaken, &GameData::iceInMicrowave, &GameData::microwaveKnobFitted},
    {&GameData::pigLockOpened, &GameData::fridgeChainsFallen, &GameData::iceBlockTaken, &GameData::alphabetMagnetTaken,
     &GameData::iceInMicrowave, &GameData::iceMelted, &GameData::microwaveKnobFitted},
    {&GameData::pigLockOpened, &GameData::fridgeChainsFallen, &GameData::iceBlockTaken, &GameData::iceInMicrowave,
     &GameData::iceMelted, &GameData::microwaveDoorOpen, &GameData::marbleArrowTaken},
};

TEST_F(OldKitchenBaked, TheRoomAndItsCloseUpsBuildInEveryStateWithNothingMissing) {
    for (std::size_t stage = 0; stage < stages.size(); ++stage) {
        GameData state;
        // Each stage starts from a new GameData, so a flag missing from its list is clear even if
        // an earlier stage had it. The freezer door, for example, is open at stage 2 and shut
        // again at stage 3.
        raise(state, {&stages[stage]});
        visit(state,
              {"vm2_vm1_kitchen", "vm2_vm1_closeup_piglock", "vm2_vm1_closeup_freezer", "vm2_vm1_closeup_alphabet",
               "vm2_vm1_closeup_calendar", "vm2_vm1_closeup_microwave"},
              4s, fmt::format("at stage {}", stage));
    }
}

// A row whose target is the kitchen itself means that the tap leaves the player in the room. The
// refrigerator shows all three cases: the lock at stage 0, the freezer at stage 2, and nothing
// further at stage 3, when the ice block is gone.
TEST_F(OldKitchen, TheDoorsLeadOutOnceOpenAndTheRefrigeratorOpensItsLockOrItsFreezer) {
    expectLeads("vm2_vm1_kitchen", {
                                       {&stages[0], "backDoor", "vm2_vm1_kitchen"},
                                       {&stages[1], "backDoor", "vm2_vm1_backyard"},
                                       {&stages[0], "wayBack", "vm2_vm1_parlour"},
                                       {&stages[0], "fridge", "vm2_vm1_closeup_piglock"},
                                       {&stages[2], "fridge", "vm2_vm1_closeup_freezer"},
                                       {&stages[2], "alphabet", "vm2_vm1_kitchen"},
                                       {&stages[3], "fridge", "vm2_vm1_kitchen"},
                                       {&stages[3], "microwave", "vm2_vm1_closeup_microwave"},
                                       {&stages[4], "microwave", "vm2_vm1_kitchen"},
                                       {&stages[4], "calendar", "vm2_vm1_closeup_calendar"},
                                   });
}

} // namespace
} // namespace vellmoor
