#pragma once

#include "engine/Geometry.hpp"

#include <array>
#include <cmath>

namespace vellmoor {

/// The rules of the tap-and-twist jigsaw: twenty square tiles on five columns and four rows, each of which belongs
/// in the cell of its own number. Cells are counted row by row from the top left, and the even ones, a
/// checkerboard, hold their tiles turned a quarter, so a swap between cells of different parity twists both tiles.
struct TapTwistBoard {
    static constexpr int columns = 5;
    static constexpr int tileCount = 20;
    /// Lost at the start, and put back with the puzzle piece.
    static constexpr int missingTile = 3;
    static constexpr double pitch = 120;
    static constexpr Vec2 firstCentre{252, 129};

    /// The cell that each tile lies in, tile 1 first.
    using Layout = std::array<int, tileCount>;

    static constexpr Vec2 centreOf(int cell) {
        const int index = cell - 1;
        return firstCentre + Vec2{pitch * (index % columns), pitch * (index / columns)};
    }
    /// The cell under a point, such as a tile's centre.
    static int cellAt(Vec2 point) {
        const auto column = static_cast<int>(std::floor((point.x - firstCentre.x) / pitch));
        const auto row = static_cast<int>(std::floor((point.y - firstCentre.y) / pitch));
        return column + 1 + columns * row;
    }
    static constexpr bool isTurned(int cell) { return cell % 2 == 0; }
    static constexpr double angleOf(int cell) { return isTurned(cell) ? 90 : 0; }

    /// Every tile home, the missing one back in place too.
    static bool isSolved(const Layout& layout, bool pieceInPlace) {
        if (!pieceInPlace) return false;
        for (int tile = 1; tile <= tileCount; ++tile)
            if (layout[tile - 1] != tile) return false;
        return true;
    }
};

} // namespace vellmoor
