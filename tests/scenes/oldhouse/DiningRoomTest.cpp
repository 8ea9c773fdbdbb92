/*
 * Plays the dining room and its close-ups through four story stages, each a list of GameData flags
 * to raise on a new game. One test enters the six scenes at every stage, and the other taps named
 * places and compares the scene reached. Both read the same table by index, so a stage inserted in
 * the middle shifts the meaning of the second test's rows.
 */
#include "scenes/oldhouse/OldHousePlayer.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace vellmoor {
namespace {

using DiningRoom = OldHouse;
using DiningRoomBaked = OldHouseBaked;

/// The room and its close-ups, from the first visit to the last: each puzzle half done, then finished.
const std::vector<std::vector<bool GameData::*>> stages{
    {},
    {&GameData::frayedWiresTaped, &GameData::nutcrackerFedGumball, &GameData::vaseFilled},
    {&GameData::frayedWiresTaped, &GameData::cuckooPoppedOut, &GameData::nutcrackerFedGumball, &GameData::vaseFilled},
    {&GameData::frayedWiresTaped, &GameData::cuckooPoppedOut, &GameData::cuckooOrnamentTaken,
     &GameData::nutcrackerFedGumball, &GameData::chewedGumTaken, &GameData::vaseFilled,
     &GameData::waterproofMatchesTaken},
};

TEST_F(DiningRoomBaked, TheRoomAndItsCloseUpsBuildInEveryStateWithNothingMissing) {
    for (std::size_t stage = 0; stage < stages.size(); ++stage) {
        // The state starts afresh for each stage, so nothing carries over from the one before.
        // That is why the later rows of the table repeat the earlier flags.
        GameData state;
        raise(state, {&stages[stage]});
        visit(state,
              {"vm2_vm1_diningroom", "vm2_vm1_closeup_clock", "vm2_vm1_closeup_frayedwires", "vm2_vm1_closeup_cuckoo",
               "vm2_vm1_closeup_nutcracker", "vm2_vm1_closeup_vase"},
              5s, fmt::format("at stage {}", stage));
    }
}

TEST_F(DiningRoom, EachThingOpensItsCloseUpUntilItHasGivenUpWhatItHeld) {
    // A row that names the dining room itself expects the tap to lead nowhere. The clock shows the
    // whole course: its own close-up at stage 0, the cuckoo's once the wires are taped, and none
    // at stage 3.
    expectLeads("vm2_vm1_diningroom", {
                                          {&stages[0], "clock", "vm2_vm1_closeup_clock"},
                                          {&stages[0], "frayedWires", "vm2_vm1_closeup_frayedwires"},
                                          {&stages[0], "nutcracker", "vm2_vm1_closeup_nutcracker"},
                                          {&stages[0], "vase", "vm2_vm1_closeup_vase"},
                                          {&stages[0], "wayBack", "vm2_vm1_foyer"},
                                          {&stages[1], "clock", "vm2_vm1_closeup_cuckoo"},
                                          {&stages[1], "frayedWires", "vm2_vm1_diningroom"},
                                          {&stages[1], "nutcracker", "vm2_vm1_closeup_nutcracker"},
                                          {&stages[1], "vase", "vm2_vm1_closeup_vase"},
                                          {&stages[3], "clock", "vm2_vm1_diningroom"},
                                          {&stages[3], "nutcracker", "vm2_vm1_diningroom"},
                                          {&stages[3], "vase", "vm2_vm1_diningroom"},
                                          {&stages[3], "wayBack", "vm2_vm1_foyer"},
                                      });
}

} // namespace
} // namespace vellmoor
