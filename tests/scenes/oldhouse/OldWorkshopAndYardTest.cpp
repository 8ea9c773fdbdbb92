/*
 * Checks the old workshop and backyard, first by building their scenes in every listed state, then
 * by tapping through them. The tests share yardStages, a growing list of flag sets that they
 * address by index, so changing its order or length changes what a stage number means in each of
 * them. In the tap tests a fresh GameData is filled, assigned over the running story, and only
 * then is the room entered.
 */
#include "OldHousePlayer.hpp"
#include "hud/Game.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>
#include <variant>

namespace vellmoor {
namespace {

using OldWorkshopAndYardBaked = OldHouseBaked;

class OldWorkshopAndYard : public OldHouse {
protected:
    void give(Item item) {
        player.game().saved.inv.add(item);
        player.game().saved.saveInventory();
        player.game().hud.setInventoryItems();
    }
};

/// The yard from the long grass to the key in the satchel, and the shed opened behind it all.
const std::vector<std::vector<bool GameData::*>> yardStages{
    {},
    {&GameData::oldBackyardLawnMowed},
    {&GameData::oldBackyardLawnMowed, &GameData::buriedCrateOpened},
    {&GameData::oldBackyardLawnMowed, &GameData::buriedCrateOpened, &GameData::buriedBoxKeyTaken,
     &GameData::shedUnlocked},
};

TEST_F(OldWorkshopAndYardBaked, TheWorkshopTheYardAndTheirCloseUpsBuildInEveryStateWithNothingMissing) {
    for (const bool taken : {false, true}) {
        GameData state;
        // The tape is the only flag varied for the workshop; the yard's flags stay down here and
        // are varied in the second loop.
        state.toolboxTapeTaken = taken;
        visit(state, {"vm2_vm1_lab", "vm2_vm1_closeup_toolbox"}, 1s, taken ? "with the tape taken" : "at first");
    }
    for (std::size_t stage = 0; stage < yardStages.size(); ++stage) {
        GameData state;
        raise(state, {&yardStages[stage]});
        visit(state, {"vm2_vm1_backyard", "vm2_vm1_closeup_buriedbox", "vm2_vm1_closeup_tree"}, 3s,
              fmt::format("at stage {}", stage));
    }
}

TEST_F(OldWorkshopAndYard, EachWayLeadsOnAndTheBoxLeadsInOnlyOnceItIsOpenAndStillHoldsTheKey) {
    struct Way {
        const char* room;
        // Index into yardStages: 0 is the untouched yard, 1 the mown lawn, 2 the crate opened with
        // its key still inside.
        std::size_t stage;
        const char* spot;
        const char* leadsTo;
    };
    for (const auto& [room, stage, spot, leadsTo] : {
             Way{"vm2_vm1_lab", 0, "toolBox", "vm2_vm1_closeup_toolbox"},
             Way{"vm2_vm1_lab", 0, "wayBack", "vm2_vm1_basement"},
             Way{"vm2_vm1_backyard", 0, "shed", "vm2_vm1_outsideshed"},
             Way{"vm2_vm1_backyard", 0, "tree", "vm2_vm1_closeup_tree"},
             Way{"vm2_vm1_backyard", 0, "wayBack", "vm2_vm1_kitchen"},
             Way{"vm2_vm1_backyard", 1, "buriedBox", "vm2_vm1_backyard"},
             Way{"vm2_vm1_backyard", 2, "buriedBox", "vm2_vm1_closeup_buriedbox"},
         }) {
        SCOPED_TRACE(fmt::format("{} in {} at stage {}", spot, room, stage));
        GameData state;
        raise(state, {&yardStages[stage]});
        // Replaces the whole story, so no flag from the row before survives; this must come before
        // enter() for the room to be built from the new state.
        story() = state;
        player.enter(room);
        player.settle();
        player.tap(spot);
        EXPECT_EQ(scene(), leadsTo);
    }
}

TEST_F(OldWorkshopAndYard, WhatIsDoneWithTakesItsTapWithoutAWordWhateverIsInHand) {
    give(invOldRag);
    using Spot = std::variant<const char*, Vec2>;
    struct Tap {
        const char* what;
        const char* room;
        // The flag that makes the spot finished, or null for the long grass, which is played on an
        // untouched story and only empty-handed.
        bool GameData::*done;
        Spot spot;
    };
    for (const auto& [what, room, done, spot] : {
             Tap{"the long grass, empty-handed", "vm2_vm1_backyard", nullptr, "lawn"},
             Tap{"the mown lawn", "vm2_vm1_backyard", &GameData::oldBackyardLawnMowed, "lawn"},
             Tap{"the box's place once the key is gone", "vm2_vm1_backyard", &GameData::buriedBoxKeyTaken,
                 Vec2{460, 470}},
             Tap{"the tool box once the tape is gone", "vm2_vm1_lab", &GameData::toolboxTapeTaken, "toolBox"},
         }) {
        for (const bool holding : {false, true}) {
            if (!done && holding) continue; // The long grass refuses what is in hand.
            SCOPED_TRACE(fmt::format("{}{}", what, holding ? ", holding the rag" : ""));
            GameData state;
            // Every row with a flag gets the full last yard stage, which already includes the mown
            // lawn and the taken key. The tape is not in that list, so the next line raises it for
            // its own row alone.
            if (done) raise(state, {&yardStages.back()});
            state.toolboxTapeTaken = done == &GameData::toolboxTapeTaken;
            story() = state;
            player.enter(room);
            player.settle();
            if (holding) player.select(invOldRag);
            // The spot is either a name or a point, and the generic lambda lets the compiler
            // choose the matching tap() for whichever the variant holds.
            std::visit([this](auto at) { player.tap(at); }, spot);
            EXPECT_EQ(scene(), room);
            EXPECT_EQ(player.game().hud.lastText(), std::nullopt);
            // The rag must still be in hand if it was selected, and must not have got there if it
            // was not: a finished spot neither uses up nor drops the item.
            EXPECT_EQ(player.game().hud.currentInv() == invOldRag, holding);
        }
    }
}

} // namespace
} // namespace vellmoor
