/*
 * Checks the rules by which the two cupids turn and aim, then plays the corner scenes through the
 * mouse hole, the cupids and the secret panel. The rules are tested on plain position numbers,
 * without a scene. The scene tests share a table of four stages, and the study door's test sets
 * its two flags by hand.
 */
#include "scenes/oldhouse/Cupids.hpp"
#include "scenes/oldhouse/OldHousePlayer.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace vellmoor {
namespace {

using OldCorner = OldHouse;
using OldCornerBaked = OldHouseBaked;

TEST(Cupids, TurnRoundFourPositionsWhoseBowsGoLevelUpLevelDown) {
    struct Position {
        int position, turned, aim;
    };
    // Turning adds one and wraps round, so 3 goes back to 0. Positions 0 and 2 are both level,
    // while 1 is the only raised one and 3 the only lowered one.
    for (const auto& [position, turned, aim] : {
             Position{0, 1, Cupids::level},
             Position{1, 2, Cupids::raised},
             Position{2, 3, Cupids::level},
             Position{3, 0, Cupids::lowered},
         }) {
        SCOPED_TRACE(position);
        EXPECT_EQ(Cupids::turned(position), turned);
        EXPECT_EQ(Cupids::aimAt(position), aim);
    }
}

TEST(Cupids, AimTogetherOnlyWithTheLeftArmedAndRaisedAndTheRightLevel) {
    struct Pair {
        bool armed;
        int left, right;
        bool aimed;
    };
    // The left cupid must stand at 1, but the right may stand at 0 or 2, since both are level.
    // Each failing row but the last two keeps the left at 1 and spoils one other condition: the
    // arrow is missing, or the right is raised at 1 or lowered at 3. The last two spoil only the
    // left.
    for (const auto& [armed, left, right, aimed] : {
             Pair{true, 1, 0, true},
             Pair{true, 1, 2, true},
             Pair{false, 1, 0, false},
             Pair{true, 1, 1, false},
             Pair{true, 1, 3, false},
             Pair{true, 0, 0, false},
             Pair{true, 3, 2, false},
         }) {
        SCOPED_TRACE(fmt::format("armed {}, left {}, right {}", armed, left, right));
        EXPECT_EQ(Cupids::aimedTogether(armed, left, right), aimed);
    }
}

/// Untouched; the mouse sent in and the arrow fitted, neither shown yet; the run seen and the cupids aimed; the
/// panel seen open and the rabbit ears taken.
const std::vector<std::vector<bool GameData::*>> stages{
    {},
    {&GameData::woundMouseReleased, &GameData::cupidArrowPlaced},
    {&GameData::woundMouseReleased, &GameData::mouseRunShown, &GameData::cupidArrowPlaced, &GameData::cupidsSolved},
    {&GameData::woundMouseReleased, &GameData::mouseRunShown, &GameData::cupidArrowPlaced, &GameData::cupidsSolved,
     &GameData::secretPanelRevealed, &GameData::tvAntennaTaken},
};

TEST_F(OldCornerBaked, TheCornerAndItsCloseUpsBuildInEveryStateWithNothingMissing) {
    for (std::size_t stage = 0; stage < stages.size(); ++stage) {
        GameData state;
        raise(state, {&stages[stage]});
        // Stage 1 matters most here, as it enters the corner with the mouse's run still waiting to
        // be shown.
        visit(state,
              {"vm2_vm1_aroundcorner", "vm2_vm1_closeup_leftcupid", "vm2_vm1_closeup_rightcupid",
               "vm2_vm1_closeup_mousehole", "vm2_vm1_closeup_secrethallpanel"},
              5s, fmt::format("at stage {}", stage));
    }
}

// Stage 2 has the cupids solved but the panel not yet revealed, so the function passed last raises
// that flag too; stages 0 and 3 come out of it unchanged. A row that names the corner itself
// expects the tap to lead nowhere.
TEST_F(OldCorner, EachPlaceOpensItsCloseUpOnlyWhileItHasSomethingToDo) {
    // The panel's show has been seen wherever the cupids are solved.
    expectLeads("vm2_vm1_aroundcorner",
                {
                    {&stages[0], "mouseHole", "vm2_vm1_closeup_mousehole"},
                    {&stages[0], "leftCupid", "vm2_vm1_closeup_leftcupid"},
                    {&stages[0], "rightCupid", "vm2_vm1_closeup_rightcupid"},
                    {&stages[0], "hallPanel", "vm2_vm1_aroundcorner"},
                    {&stages[0], "studyDoor", "vm2_vm1_aroundcorner"},
                    {&stages[0], "wayBack", "vm2_vm1_upstairshall"},
                    {&stages[0], "wayBackAround", "vm2_vm1_upstairshall"},
                    {&stages[2], "mouseHole", "vm2_vm1_aroundcorner"},
                    {&stages[2], "studyDoor", "vm2_vm1_study"},
                    {&stages[2], "leftCupid", "vm2_vm1_aroundcorner"},
                    {&stages[2], "rightCupid", "vm2_vm1_aroundcorner"},
                    {&stages[2], "hallPanel", "vm2_vm1_closeup_secrethallpanel"},
                    {&stages[3], "hallPanel", "vm2_vm1_aroundcorner"},
                    {&stages[3], "studyDoor", "vm2_vm1_study"},
                },
                [](GameData& state) { state.secretPanelRevealed = state.cupidsSolved; });
}

TEST_F(OldCorner, TheStudyDoorsFootAnswersForTheDoorAndNotForTheStripBeneath) {
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "open" : "locked");
        story().woundMouseReleased = open;
        // Both flags change together, so the door is tried with the run already seen and not in
        // the state of stage 1.
        story().mouseRunShown = open;
        player.enter("vm2_vm1_aroundcorner");
        player.settle();
        // A bare point is tapped because the test is about which place answers there. If the strip
        // took the tap, the scene would be the upstairs hall, which neither round expects.
        player.tap(Vec2{427, 560});
        EXPECT_EQ(scene(), open ? "vm2_vm1_study" : "vm2_vm1_aroundcorner");
        // The sound belongs to the locked door, so it must be heard when the tap leads nowhere and
        // stay silent when the study opens.
        EXPECT_EQ(player.heard("vm2_vm1_sfx_study_door"), !open);
    }
}

} // namespace
} // namespace vellmoor
