#include "scenes/ground/MancalaBoard.hpp"

#include <gtest/gtest.h>

namespace vellmoor {
namespace {

/// A new game's board: every stone in the pit of its own number.
MancalaBoard newBoard() { return MancalaBoard({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}); }

TEST(MancalaBoard, ANewBoardHasTheWhiteStonesInTheFirstSevenPits) {
    const MancalaBoard board = newBoard();
    for (int pit = 1; pit <= MancalaBoard::stones; ++pit)
        EXPECT_EQ(board.colourIn(pit), pit <= 7 ? MancalaBoard::Colour::white : MancalaBoard::Colour::black) << pit;
    EXPECT_FALSE(board.showsPattern());
}

TEST(MancalaBoard, FourSwapsOfWhiteForBlackMakeThePattern) {
    // The white stones in pits 2, 5, 6 and 7 trade places with the black ones in pits 9, 10, 11 and 13.
    MancalaBoard board = newBoard();
    const std::pair<int, int> swaps[] = {{2, 9}, {5, 10}, {6, 11}, {7, 13}};
    for (const auto& [white, black] : swaps) {
        EXPECT_FALSE(board.showsPattern());
        board.swap(white, black);
    }
    EXPECT_TRUE(board.showsPattern());
    EXPECT_EQ(board.pitOf(2), 9);
    EXPECT_EQ(board.pitOf(9), 2);

    // Stones of one colour changing places leave the pattern whole; a white and a black break it.
    board.swap(1, 3);
    EXPECT_TRUE(board.showsPattern());
    board.swap(1, 14);
    EXPECT_FALSE(board.showsPattern());
    board.swap(1, 14);
    EXPECT_TRUE(board.showsPattern());
}

TEST(MancalaBoard, ThreeSwapsAreTooFew) {
    // Four white stones stand in black pits, and a swap can right at most two pits.
    MancalaBoard board = newBoard();
    for (int a = 1; a <= 14; ++a)
        for (int b = a + 1; b <= 14; ++b) {
            MancalaBoard once = board;
            once.swap(a, b);
            int wrong = 0;
            for (int pit = 1; pit <= 14; ++pit) wrong += once.colourIn(pit) != MancalaBoard::pattern.at(pit - 1);
            EXPECT_GE(wrong, 6) << a << " and " << b;
        }
}

} // namespace
} // namespace vellmoor
