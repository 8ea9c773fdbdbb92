/*
 * Checks that a CabinetBoard swaps two cells in the caller's own array and counts the things in
 * place.
 */
#include "scenes/upper/CabinetBoard.hpp"

#include <gtest/gtest.h>

namespace vellmoor {
namespace {

TEST(CabinetBoard, ASwapExchangesExactlyTheTwoCells) {
    CabinetBoard::Cells cells{6, 4, 8, 9, 1, 7, 2, 5, 3};
    CabinetBoard board(cells);
    // Cells count from 1: cell 1 holds 6 and cell 5 holds 1, so they trade places.
    board.swap(1, 5);
    EXPECT_EQ(cells, (CabinetBoard::Cells{1, 4, 8, 9, 6, 7, 2, 5, 3}));
    EXPECT_EQ(board.cellOf(5), 6);
    board.swap(5, 1);
    EXPECT_EQ(cells, (CabinetBoard::Cells{6, 4, 8, 9, 1, 7, 2, 5, 3}));
}

TEST(CabinetBoard, IsSolvedOnlyWithEveryThingInItsOwnCell) {
    CabinetBoard::Cells cells{1, 2, 3, 4, 5, 6, 7, 9, 8};
    CabinetBoard board(cells);
    EXPECT_EQ(board.inPlace(), 7);
    EXPECT_FALSE(board.isSolved());
    board.swap(8, 9);
    EXPECT_TRUE(board.isSolved());
}

} // namespace
} // namespace vellmoor
