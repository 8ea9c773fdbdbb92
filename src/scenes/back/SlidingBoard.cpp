/*
 * Derives everything from one array: a tile's index there gives its cell, and a legal slide swaps
 * two entries.
 */
#include "scenes/back/SlidingBoard.hpp"

#include <algorithm>
#include <cstdlib>

namespace vellmoor {

SlidingBoard::Cell SlidingBoard::cellOf(int tile) const {
    constexpr int shortRow = 4;
    const auto index = static_cast<int>(std::ranges::find(layout_, tile) - layout_.begin());
    const int row = index / columns + 1;
    // The short row begins under column 2: index 18 gives 18 % 6 + 2 = 2, and index 21 gives
    // column 5.
    return {row, index % columns + (row == shortRow ? 2 : 1)};
}

bool SlidingBoard::hasGlassOn(Cell cell) const {
    return std::ranges::any_of(layout_, [&](int tile) { return isGlass(tile) && cellOf(tile) == cell; });
}

bool SlidingBoard::isSolved() const {
    return std::ranges::all_of(lamps, [this](Cell lamp) { return hasGlassOn(lamp); });
}

bool SlidingBoard::slide(int tile) {
    const Cell from = cellOf(tile);
    const Cell to = cellOf(gap);
    // One step along a row or column gives 1; a diagonal gives 2, and the gap itself 0.
    if (std::abs(from.row - to.row) + std::abs(from.column - to.column) != 1) return false;
    std::iter_swap(std::ranges::find(layout_, tile), std::ranges::find(layout_, gap));
    return true;
}

} // namespace vellmoor
