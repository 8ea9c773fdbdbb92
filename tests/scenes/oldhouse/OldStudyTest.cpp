/*
 * Tests the scale puzzle as plain arithmetic, then the study, its safe and its scales as scenes,
 * and finally the hint guide's way into the study's solutions. An arrangement lists, for weights 1
 * to 10 in order, the place where each stands; places 1 to 5 are the left tray and 6 to 10 the
 * right. The same arrangements serve the rule tests and the scene test, where they are written
 * into the story before the scales are entered.
 */
#include "playtest/TouchAreas.hpp"
#include "scenes/Catalogue.hpp"
#include "scenes/oldhouse/OldHousePlayer.hpp"
#include "scenes/oldhouse/ScaleWeights.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace vellmoor {
namespace {

using OldStudy = OldHouse;
using OldStudyBaked = OldHouseBaked;

using Places = ScaleWeights::Places;

/// The weights as a new game has them: 1 to 5 on the left, 6 to 10 on the right.
constexpr Places newGame{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
/// Green 25, pink 3, pink 2, a yellow and a purple on the left; green 10 and 15, pink 5, the others on the right.
constexpr Places solved{8, 9, 3, 2, 1, 4, 6, 5, 10, 7};
/// The same loads, each on the other tray.
constexpr Places solvedTheOtherWayRound{3, 4, 8, 7, 6, 9, 1, 10, 5, 2};

// Works on its own copy and returns the result, so the constants stay untouched and calls can be
// nested. The two numbers are weights, not places: swapping 5 and 8 in the new game puts weight 5
// in place 8 and weight 8 in place 5.
Places swapped(Places places, int weight, int other) {
    ScaleWeights weights(places);
    weights.swap(weight, other);
    return weights.places();
}

TEST(ScaleWeights, BalanceOnlyWhenEachColourWeighsTheSameOnBothTraysWhereverTheWeightsLieInThem) {
    struct Arrangement {
        const char* what;
        Places places;
        bool balanced;
    };
    for (const auto& [what, places, balanced] : {
             Arrangement{"as a new game has them", newGame, false},
             Arrangement{"solved", solved, true},
             Arrangement{"solved, each load on the other tray", solvedTheOtherWayRound, true},
             Arrangement{"solved, the other yellow and purple", swapped(swapped(solved, 3, 10), 8, 9), true},
             Arrangement{"solved, rearranged within the trays", swapped(swapped(solved, 5, 4), 1, 7), true},
             Arrangement{"equal loads, but both yellows on one side", swapped(solved, 8, 10), false},
             Arrangement{"one swap short", swapped(solved, 2, 8), false},
         }) {
        SCOPED_TRACE(what);
        const ScaleWeights weights(places);
        EXPECT_EQ(weights.isBalanced(), balanced);
        // Checked in one direction only: balance implies equal loads, but equal loads do not imply
        // balance.
        if (balanced) {
            EXPECT_DOUBLE_EQ(weights.leftLoad(), weights.rightLoad());
        }
    }
    // In the solved arrangement weight 8 is on the left and weight 10 on the right. Exchanging
    // them keeps both loads at 3.2, yet the colours no longer match, so comparing loads alone
    // could not decide the puzzle.
    EXPECT_DOUBLE_EQ(ScaleWeights(swapped(solved, 8, 10)).leftLoad(), 3.2);
    EXPECT_DOUBLE_EQ(ScaleWeights(swapped(solved, 8, 10)).rightLoad(), 3.2);
}

TEST(ScaleWeights, TheHeavierTraySinksAndTheNeedleLeansTowardsItAsFarAsTheLoadsAllow) {
    // Heights grow downwards, so a larger number is a lower tray. The three points lie on one
    // line, 50 further down for every 2.6 of load. With 6.4 in all, 0.6 and 5.8 are the loads when
    // the lightest five face the heaviest five.
    EXPECT_DOUBLE_EQ(ScaleWeights::trayHeight(0.6), 420);
    EXPECT_DOUBLE_EQ(ScaleWeights::trayHeight(3.2), 470);
    EXPECT_DOUBLE_EQ(ScaleWeights::trayHeight(5.8), 520);

    const ScaleWeights level(solved);
    EXPECT_DOUBLE_EQ(level.needleAngle(), 0);
    const ScaleWeights leftHeavy(newGame);
    EXPECT_GT(ScaleWeights::trayHeight(leftHeavy.leftLoad()), ScaleWeights::trayHeight(leftHeavy.rightLoad()));
    // A negative angle leans left and a positive one right, towards the heavier tray.
    EXPECT_DOUBLE_EQ(leftHeavy.needleAngle(), -12);
    // The five heaviest against the five lightest: the needle's furthest lean.
    const ScaleWeights rightHeaviest({6, 7, 1, 8, 9, 2, 10, 3, 4, 5});
    EXPECT_DOUBLE_EQ(rightHeaviest.rightLoad(), 5.8);
    EXPECT_DOUBLE_EQ(rightHeaviest.needleAngle(), 26);
}

TEST(ScaleWeights, ASwapExchangesTwoPlacesAndKnowsWhetherTheyShareATray) {
    ScaleWeights weights(newGame);
    EXPECT_TRUE(weights.onSameTray(1, 5));
    EXPECT_FALSE(weights.onSameTray(5, 6));
    // Weights 5 and 6 sit on either side of the line between the trays, so this swap moves both
    // across. Weight 5 then shares the right tray with weight 10.
    weights.swap(5, 6);
    EXPECT_EQ(weights.placeOf(5), 6);
    EXPECT_EQ(weights.placeOf(6), 5);
    EXPECT_TRUE(weights.onSameTray(5, 10));
    Places sorted = weights.places();
    // Sorting must give back 1 to 10: a swap may move weights, but never lose a place or use one
    // twice.
    std::ranges::sort(sorted);
    EXPECT_EQ(sorted, newGame);
}

TEST_F(OldStudyBaked, TheStudyAndItsCloseUpsBuildInEveryStateWithNothingMissing) {
    // The stages do not simply add up. The pepper mill is taken at stage 1, back at stages 2 to 4
    // and gone again at the last, so its shelf is built both ways alongside different progress.
    const std::vector<Flags> stages{
        {},
        {&GameData::pepperMillTaken, &GameData::scaleWeightPlaced},
        {&GameData::scaleWeightPlaced, &GameData::scalesBalanced},
        {&GameData::scaleWeightPlaced, &GameData::scalesBalanced, &GameData::oldStudyPaintingSlid,
         &GameData::paintingSymbolsRevealed},
        {&GameData::scaleWeightPlaced, &GameData::scalesBalanced, &GameData::oldStudyPaintingSlid,
         &GameData::oldStudySafeOpened},
        {&GameData::pepperMillTaken, &GameData::scaleWeightPlaced, &GameData::scalesBalanced,
         &GameData::oldStudyPaintingSlid, &GameData::oldStudySafeOpened, &GameData::deedTaken},
    };
    for (std::size_t stage = 0; stage < stages.size(); ++stage) {
        GameData state;
        raise(state, {&stages[stage]});
        visit(state,
              {"vm2_vm1_study", "vm2_vm1_closeup_bookcase", "vm2_vm1_closeup_safe", "vm2_vm1_closeup_insidesafe",
               "vm2_vm1_closeup_scales"},
              3s, fmt::format("at stage {}", stage));
    }
}

/// The whole game with its real pictures, for the hint guide over the study.
struct GuideInTheStudy : BakedAssets, testing::Test {
    // Members are built in the order declared, so the saves must come before the player that is
    // handed them.
    MemoryFolder saves;
    Player player{disk.platform(), saves, assetsFolder(), allScenes()};
};

TEST_F(GuideInTheStudy, ShowsTheBalanceLevelAndTheSafesSignsUnderTheirMarks) {
    for (const int step : {115, 118}) {
        SCOPED_TRACE(step);
        // Puts the guide at the wanted row by marking every earlier one done; for step 115 that is
        // rows 1 to 114. The hint timer is set to zero, so no waiting time remains.
        player.arrange([step](Game& game) {
            game.saved.removedHints = {};
            for (int row = 1; row < step; ++row) game.saved.removedHints.markDone(Hint{row});
            game.saved.currentHint = Hint{step};
            game.saved.hintTimeRemaining = 0ms;
        });
        player.enter("vm2_vm1_study");
        player.settle();
        player.tap("satchel");
        player.wait(300ms);
        player.tap("hint");
        player.settle();
        // An exception from either call is recorded as a failure of this step, and the loop still
        // goes on to the next one.
        EXPECT_NO_THROW({
            player.tap("showSolution");
            player.settle();
        });
    }
}

TEST_F(OldStudy, EachPlaceInTheStudyLeadsWhereTheStoryHasGot) {
    // Named even though it is empty, because the rows below take the address of a set of flags.
    const Flags none;
    const Flags balanced{&GameData::scalesBalanced, &GameData::oldStudyPaintingSlid};
    const Flags open{&GameData::scalesBalanced, &GameData::oldStudyPaintingSlid, &GameData::oldStudySafeOpened,
                     &GameData::pepperMillTaken};
    const Flags emptied{&GameData::scalesBalanced, &GameData::oldStudyPaintingSlid, &GameData::oldStudySafeOpened,
                        &GameData::deedTaken};
    // The safe changes the most: no move while the painting covers it, then its lock, then its
    // inside, and no move again once the deed is taken.
    expectLeads("vm2_vm1_study", {
                                     {&none, "wayOut", "vm2_vm1_aroundcorner"},
                                     {&none, "bookcase", "vm2_vm1_closeup_bookcase"},
                                     {&none, "safe", "vm2_vm1_study"},
                                     {&none, "scales", "vm2_vm1_closeup_scales"},
                                     {&balanced, "safe", "vm2_vm1_closeup_safe"},
                                     {&balanced, "scales", "vm2_vm1_study"},
                                     {&open, "safe", "vm2_vm1_closeup_insidesafe"},
                                     {&open, "bookcase", "vm2_vm1_study"},
                                     {&emptied, "safe", "vm2_vm1_study"},
                                     {&emptied, "wayOut", "vm2_vm1_aroundcorner"},
                                 });
}

TEST_F(OldStudy, ATapTurnsOnlyTheInnermostRingUnderItAndNothingBeyondTheOuterRing) {
    using Turns = std::array<int, 3>;
    // Turns are listed from the outermost ring inwards, so a tap 50 from the centre changes the
    // last entry and one at 250 the first.
    struct Tap {
        double fromCentre;
        Turns turns;
    };
    for (const auto& [fromCentre, turns] : {
             Tap{50, {0, 0, 1}},
             Tap{150, {0, 1, 0}},
             Tap{250, {1, 0, 0}},
             Tap{320, {0, 0, 0}},
         }) {
        SCOPED_TRACE(fromCentre);
        // Clears the turns left by the row before, so every row counts from zero.
        story() = GameData{};
        player.enter("vm2_vm1_closeup_safe");
        player.settle();
        // Measured straight down from the centre at (480, 320); the tap at 150, for example, lands
        // on (480, 470).
        player.tap(Vec2{480, 320 + fromCentre});
        player.settle();
        EXPECT_EQ(story().safeRingTurns, turns);
    }
}

TEST_F(OldStudy, TheTrayWithTheHeavierLoadSettlesLower) {
    // Finds the tray's height through a point where a tap would reach the weight. If there is
    // none, the failure is recorded and 0 returned, so the optional is never read while empty.
    const auto heightOf = [this](std::string_view weight) {
        const auto point = pointReaching(player.game().engine, weight);
        EXPECT_TRUE(point.has_value()) << weight;
        return point ? point->y : 0.0;
    };
    struct Arrangement {
        const char* what;
        Places places;
        int sign;
    };
    // Weight 1 and weight 6 stand on the lower rows of the left and right trays in both. A level arrangement solves the
    // puzzle and leaves.
    for (const auto& [what, places, sign] : {
             Arrangement{"the green 25 on the left", newGame, 1},
             Arrangement{"the green 25 on the right", swapped(newGame, 5, 8), -1},
         }) {
        SCOPED_TRACE(what);
        story().scaleWeightPlaced = true;
        story().scaleWeightPlace = places;
        player.enter("vm2_vm1_closeup_scales");
        player.settle();
        const double leftLowerThanRight = heightOf("weight1") - heightOf("weight6");
        // The sign turns both rows into the same comparison. With the heavy weight on the right
        // the difference is negative, so -60 times -1 gives 60, which passes; a tray that moved
        // the wrong way would stay below 40.
        EXPECT_GT(leftLowerThanRight * sign, 40) << leftLowerThanRight;
    }
}

} // namespace
} // namespace vellmoor
