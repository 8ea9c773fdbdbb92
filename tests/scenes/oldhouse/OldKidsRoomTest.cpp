/*
 * Builds the kids' room and its three close-ups from the baked assets, with the antenna and card
 * flags both clear and then both set.
 */
#include "scenes/oldhouse/OldHousePlayer.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace vellmoor {
namespace {

using OldKidsRoomBaked = OldHouseBaked;

TEST_F(OldKidsRoomBaked, TheRoomAndItsCloseUpsBuildBeforeAndAfterTheAntennaAndTheCardWithNothingMissing) {
    // Lists of pointers to members let a stage be written as data; the empty list leaves a new
    // GameData as it is.
    const std::vector<std::vector<bool GameData::*>> stages{
        {},
        {&GameData::tvAntennaFitted, &GameData::underBedCardTaken},
    };
    for (std::size_t stage = 0; stage < stages.size(); ++stage) {
        GameData state;
        raise(state, {&stages[stage]});
        visit(
            state,
            {"vm2_vm1_kidsroom", "vm2_vm1_closeup_television", "vm2_vm1_closeup_corkboard", "vm2_vm1_closeup_underbed"},
            3s, fmt::format("at stage {}", stage));
    }
}

} // namespace
} // namespace vellmoor
