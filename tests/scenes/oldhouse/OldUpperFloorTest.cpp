/*
 * Plays the old house's upstairs hall and bathroom by entering a scene, tapping a named spot or a
 * point, and checking which scene follows and which sounds were heard. The tap tests set story
 * flags and satchel contents on the running game before the room is entered, then let the room
 * settle before the tap. The last test taps nothing: it fills a separate GameData for each stage
 * and hands it to visit() with the list of scenes to build.
 */
#include "OldHousePlayer.hpp"
#include "hud/Game.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace vellmoor {
namespace {

class OldUpperFloor : public OldHouse {
protected:
    GameData& story() { return player.game().saved.gameData; }
    // Adds the item to the saved inventory, saves it, and refreshes the HUD last, so that the
    // strip is filled from the inventory that now holds the item and a later select() can find it.
    void give(Item item) {
        player.game().saved.inv.add(item);
        player.game().saved.saveInventory();
        player.game().hud.setInventoryItems();
    }
};

class OldUpperFloorBaked : public OldHouseBaked {
protected:
    GameData& story() { return player.game().saved.gameData; }
};

TEST_F(OldUpperFloor, EachWayOffTheHallLeadsOnWithTheStairsHeardOnlyGoingUpOrDown) {
    story().oldMasterBedroomDoorOpen = true;
    story().oldKidsRoomDoorOpen = true;
    story().oldAtticDoorUnlocked = true;
    struct Way {
        const char* spot;
        const char* leadsTo;
        bool stairs;
    };
    // The three doors with an open or unlocked flag raised above would otherwise not lead on.
    // aroundCorner follows atticDoor, so its false also relies on heard() not carrying the attic's
    // stairs over from the round before.
    for (const auto& [spot, leadsTo, stairs] : {
             Way{"masterBedroomDoor", "vm2_vm1_masterbedroom", false},
             Way{"kidsRoomDoor", "vm2_vm1_kidsroom", false},
             Way{"bathroomDoor", "vm2_vm1_bathroom", false},
             Way{"atticDoor", "vm2_vm1_attic", true},
             Way{"aroundCorner", "vm2_vm1_aroundcorner", false},
             Way{"stairs", "vm2_vm1_foyer", true},
             Way{"wayBack", "vm2_vm1_foyer", true},
         }) {
        SCOPED_TRACE(spot);
        player.enter("vm2_vm1_upstairshall");
        player.settle();
        player.tap(spot);
        EXPECT_EQ(player.sceneName(), leadsTo);
        EXPECT_EQ(player.heard("vm2_vm1_sfx_stairs2"), stairs);
    }
}

TEST_F(OldUpperFloor, TheStairsAndTheStripBothTakeATapAtTheBottomLeftDownToTheFoyer) {
    player.enter("vm2_vm1_upstairshall");
    player.settle();
    // Both spots lead to the foyer with the same sound, so this passes whichever of them takes the
    // tap.
    player.tap(Vec2{200, 600});
    EXPECT_EQ(player.sceneName(), "vm2_vm1_foyer");
    EXPECT_TRUE(player.heard("vm2_vm1_sfx_stairs2"));
}

TEST_F(OldUpperFloor, TheLockedAtticDoorRattlesOnlyForAnEmptyHand) {
    give(invOldRag);
    for (const bool holding : {false, true}) {
        SCOPED_TRACE(holding ? "holding the rag" : "empty-handed");
        player.enter("vm2_vm1_upstairshall");
        player.settle();
        if (holding) player.select(invOldRag);
        player.tap("atticDoor");
        // Empty-handed the rattle is expected, with the rag in hand it is not; in both rounds the
        // door stays locked and the hall stays on screen.
        EXPECT_EQ(player.heard("vm2_sfx_locked_door"), !holding);
        EXPECT_FALSE(story().oldAtticDoorUnlocked);
        EXPECT_EQ(player.sceneName(), "vm2_vm1_upstairshall");
    }
}

TEST_F(OldUpperFloor, TheBathroomsStripLeadsBackToTheHall) {
    player.enter("vm2_vm1_bathroom");
    player.settle();
    player.tap("wayBack");
    EXPECT_EQ(player.sceneName(), "vm2_vm1_upstairshall");
}

TEST_F(OldUpperFloorBaked, TheHallAndTheBathroomWithItsCloseUpsBuildAtEveryStageWithNothingMissing) {
    // Untouched; the bedroom doors open, the rag taken and the key out of the drain, lying on the tub floor;
    // everything done.
    const std::vector<Flags> stages{
        {},
        {&GameData::oldMasterBedroomDoorOpen, &GameData::oldKidsRoomDoorOpen, &GameData::oldRagTaken,
         &GameData::tubDrainMagnetUsed},
        {&GameData::oldMasterBedroomDoorOpen, &GameData::oldKidsRoomDoorOpen, &GameData::oldAtticDoorUnlocked,
         &GameData::oldRagTaken, &GameData::tubDrainMagnetUsed, &GameData::windingKeyTaken, &GameData::fishbowlFilled},
    };
    // The old house has no power cut of its own: it looks the same whatever today's house is doing.
    for (const int power : {houseLit, houseDark}) {
        for (std::size_t stage = 0; stage < stages.size(); ++stage) {
            // Each stage starts from a fresh GameData, so its list must name every flag that is
            // up, not just those added since the stage before.
            GameData state;
            state.housePowerPhase = power;
            for (bool GameData::*flag : stages[stage]) state.*flag = true;
            visit(state,
                  {"vm2_vm1_upstairshall", "vm2_vm1_bathroom", "vm2_vm1_closeup_tub", "vm2_vm1_closeup_tubfaucet"}, 4s,
                  fmt::format("at stage {} with the power {}", stage, power));
        }
    }
}

} // namespace
} // namespace vellmoor
