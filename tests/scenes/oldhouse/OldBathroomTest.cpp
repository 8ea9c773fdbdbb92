/*
 * Checks the way from the bathroom back to the hall, then enters the bathroom and its two
 * close-ups at three story stages in each of two power phases. Both fixtures reach the saved game
 * through story(), and the baked test replaces that data whole before every entry.
 */
#include "OldHousePlayer.hpp"
#include "hud/Game.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace vellmoor {
namespace {

class OldBathroom : public OldHouse {
protected:
    GameData& story() { return player.game().saved.gameData; }
};

class OldBathroomBaked : public OldHouseBaked {
protected:
    GameData& story() { return player.game().saved.gameData; }
};

TEST_F(OldBathroom, TheStripLeadsBackToTheHall) {
    player.enter("vm2_vm1_bathroom");
    player.settle();
    player.tap("wayBack");
    EXPECT_EQ(player.sceneName(), "vm2_vm1_upstairshall");
}

TEST_F(OldBathroomBaked, TheBathroomAndItsCloseUpsBuildAtEveryStageWithNothingMissing) {
    // Untouched; the rag taken and the key out of the drain, lying on the tub floor; everything done.
    const std::vector<Flags> stages{
        {},
        {&GameData::oldRagTaken, &GameData::tubDrainMagnetUsed},
        {&GameData::oldRagTaken, &GameData::tubDrainMagnetUsed, &GameData::windingKeyTaken, &GameData::fishbowlFilled},
    };
    // Two phases, three stages and three scenes make 18 entries, each from a newly built state.
    for (const int phase : {1, 2}) {
        for (std::size_t stage = 0; stage < stages.size(); ++stage) {
            for (const char* name : {"vm2_vm1_bathroom", "vm2_vm1_closeup_tub", "vm2_vm1_closeup_tubfaucet"}) {
                SCOPED_TRACE(fmt::format("{} at stage {} in phase {}", name, stage, phase));
                GameData state;
                state.housePowerPhase = phase;
                for (bool GameData::*flag : stages[stage]) state.*flag = true;
                story() = state;
                // The wait stands inside the check, so an exception thrown while the scene runs
                // fails the test as well as one thrown on entering.
                EXPECT_NO_THROW({
                    player.enter(name);
                    player.wait(4s);
                });
            }
        }
    }
}

} // namespace
} // namespace vellmoor
