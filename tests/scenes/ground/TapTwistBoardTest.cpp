#include "scenes/ground/TapTwistBoard.hpp"
#include "runtime/GameData.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace vellmoor {
namespace {

TEST(TapTwistBoard, EveryCellIsFoundAgainFromItsCentreAndNotFromItsNeighbours) {
    for (int cell = 1; cell <= TapTwistBoard::tileCount; ++cell) {
        const Vec2 centre = TapTwistBoard::centreOf(cell);
        EXPECT_EQ(TapTwistBoard::cellAt(centre), cell);
        // Half a cell short of the centre lies the cell before, on the left or above.
        if (cell % TapTwistBoard::columns != 1) {
            EXPECT_EQ(TapTwistBoard::cellAt(centre - Vec2{0.001, 0}), cell - 1);
        }
        if (cell > TapTwistBoard::columns) {
            EXPECT_EQ(TapTwistBoard::cellAt(centre - Vec2{0, 0.001}), cell - 5);
        }
    }
    EXPECT_EQ(TapTwistBoard::centreOf(1), (Vec2{252, 129}));
    EXPECT_EQ(TapTwistBoard::centreOf(20), (Vec2{732, 489}));
}

TEST(TapTwistBoard, EvenCellsMakeACheckerboard) {
    EXPECT_FALSE(TapTwistBoard::isTurned(1));
    EXPECT_TRUE(TapTwistBoard::isTurned(2));
    // With an odd number of columns, the cell below is of the other parity too.
    EXPECT_NE(TapTwistBoard::isTurned(2), TapTwistBoard::isTurned(7));
}

TEST(TapTwistBoard, SolvedOnlyWithEveryTileHomeAndThePieceInPlace) {
    TapTwistBoard::Layout home{};
    std::iota(home.begin(), home.end(), 1);
    EXPECT_TRUE(TapTwistBoard::isSolved(home, true));
    EXPECT_FALSE(TapTwistBoard::isSolved(home, false));
    std::swap(home[0], home[1]);
    EXPECT_FALSE(TapTwistBoard::isSolved(home, true));
}

// The new game's board holds one tile at home and three cycles of 7, 5 and 7 tiles, so it takes 16 swaps.
TEST(TapTwistBoard, TheNewGameNeedsSixteenSwaps) {
    const TapTwistBoard::Layout start = GameData{}.tapTwistTileCell;
    std::array<bool, TapTwistBoard::tileCount> seen{};
    int swaps = 0;
    for (int tile = 1; tile <= TapTwistBoard::tileCount; ++tile) {
        int length = 0;
        for (int at = tile; !seen[at - 1]; at = start[at - 1], ++length) seen[at - 1] = true;
        if (length > 0) swaps += length - 1;
    }
    EXPECT_EQ(swaps, 16);
    EXPECT_EQ(start[TapTwistBoard::missingTile - 1], TapTwistBoard::missingTile);
}

} // namespace
} // namespace vellmoor
