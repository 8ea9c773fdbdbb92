/*
 * Checks where the coin ends up as the shells are shuffled, at three levels: a whole run, a single
 * numbered move, and the order in which runs follow each other. No game is started; the functions
 * are static and take a cell or a number.
 */
#include "scenes/upper/ShellGame.hpp"

#include <gtest/gtest.h>

namespace vellmoor {
namespace {

using Cell = ShellGame::Cell;

TEST(ShellGame, EachRunTakesTheCoinWhereItsTableSays) {
    struct Case {
        Cell start;
        std::array<Cell, 3> afterRun;
    };
    constexpr Cell top = ShellGame::top, left = ShellGame::left, centre = ShellGame::centre, right = ShellGame::right,
                   bottom = ShellGame::bottom;
    // Each column of ends is a permutation of the five cells, so two starts never meet. Runs count
    // from 1, hence ends[run - 1].
    for (const auto& [start, ends] : {
             Case{top, {left, right, centre}},
             Case{left, {right, left, left}},
             Case{centre, {bottom, bottom, bottom}},
             Case{right, {top, centre, right}},
             Case{bottom, {centre, top, top}},
         }) {
        for (int run = 1; run <= 3; ++run) {
            const Cell end = ShellGame::afterRun(start, run);
            EXPECT_EQ(end, ends[run - 1]) << "from (" << start.row << ", " << start.column << ") in run " << run
                                          << ", found (" << end.row << ", " << end.column << ")";
        }
    }
}

TEST(ShellGame, TheRingTurnsBothWaysAndLeavesTheCentreAlone) {
    // Move 9 goes clockwise, bottom to left and top to right; move 10 goes the other way.
    EXPECT_EQ(ShellGame::afterMove(ShellGame::bottom, 9), ShellGame::left);
    EXPECT_EQ(ShellGame::afterMove(ShellGame::top, 9), ShellGame::right);
    EXPECT_EQ(ShellGame::afterMove(ShellGame::top, 10), ShellGame::left);
    EXPECT_EQ(ShellGame::afterMove(ShellGame::left, 10), ShellGame::bottom);
    EXPECT_EQ(ShellGame::afterMove(ShellGame::centre, 9), ShellGame::centre);
    // A pair's swap leaves the others where they are.
    EXPECT_EQ(ShellGame::afterMove(ShellGame::top, 1), ShellGame::top);
    EXPECT_EQ(ShellGame::afterMove(ShellGame::bottom, 2), ShellGame::centre);
}

TEST(ShellGame, RunsFollowEachOtherRoundAndRound) {
    EXPECT_EQ(ShellGame::nextRun(1), 2);
    EXPECT_EQ(ShellGame::nextRun(2), 3);
    // After the third run the count wraps to 1, not 4.
    EXPECT_EQ(ShellGame::nextRun(3), 1);
    EXPECT_EQ(ShellGame::run(3).size(), 12U);
}

} // namespace
} // namespace vellmoor
