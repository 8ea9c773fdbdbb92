#include "scenes/back/SlidingBoard.hpp"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

namespace vellmoor {
namespace {

/// Every tile in the cell of its own number, but for these pairs, which have changed places.
SlidingBoard boardWith(std::initializer_list<std::pair<int, int>> swaps) {
    SlidingBoard::Layout layout{};
    std::iota(layout.begin(), layout.end(), 1);
    for (const auto& [a, b] : swaps) std::swap(layout.at(a - 1), layout.at(b - 1));
    return SlidingBoard(layout);
}

TEST(SlidingBoard, OnlyTheGapsNeighborsSlide) {
    // The gap's cell, and the tiles beside it. Rows don't wrap round, and the short row starts in the second column.
    const std::pair<int, std::set<int>> cases[] = {
        {6, {5, 12}},   {7, {1, 8, 13}}, {13, {7, 14}},  {14, {8, 13, 15, 19}},
        {18, {12, 17}}, {19, {14, 20}},  {22, {17, 21}},
    };
    for (const auto& [gapCell, expected] : cases) {
        const SlidingBoard start = boardWith({{gapCell, SlidingBoard::gap}});
        std::set<int> movable;
        for (int tile = 1; tile < SlidingBoard::gap; ++tile) {
            SlidingBoard board = start;
            if (board.slide(tile)) movable.insert(tile);
            else EXPECT_EQ(board.layout(), start.layout());
        }
        EXPECT_EQ(movable, expected) << "with the gap in cell " << gapCell;
    }
}

TEST(SlidingBoard, AnyGlassTileServesAnyLampButTheGapDoesNot) {
    EXPECT_TRUE(boardWith({{6, 19}, {7, 20}, {16, 21}}).isSolved());
    EXPECT_TRUE(boardWith({{6, 21}, {7, 19}, {16, 20}, {1, 22}}).isSolved());
    EXPECT_FALSE(boardWith({{6, 19}, {7, 20}}).isSolved());
    EXPECT_FALSE(boardWith({{6, 19}, {7, 20}, {16, 22}}).isSolved());
}

} // namespace
} // namespace vellmoor
