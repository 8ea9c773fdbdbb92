#pragma once

#include <array>

namespace vellmoor {

/// The rules of the treehouse's sliding tiles: three rows of six cells, and four more under the middle of them.
/// It is solved when the three tiles of glass cover the three lamps; where the wooden ones lie never counts.
class SlidingBoard {
public:
    /// Counted from 1, from the top left.
    struct Cell {
        int row;
        int column;
        bool operator==(const Cell&) const = default;
    };

    /// The tile in each cell, row by row: 1 to 18 are wood, 19 to 21 glass, and 22 is the gap.
    using Layout = std::array<int, 22>;

    static constexpr int columns = 6;
    static constexpr int gap = 22;
    static constexpr std::array<Cell, 3> lamps{{{1, 6}, {2, 1}, {3, 4}}};

    static constexpr bool isGlass(int tile) { return tile >= 19 && tile < gap; }

    explicit SlidingBoard(const Layout& layout) : layout_(layout) {}

    [[nodiscard]] const Layout& layout() const { return layout_; }
    [[nodiscard]] Cell cellOf(int tile) const;
    [[nodiscard]] bool hasGlassOn(Cell cell) const;
    [[nodiscard]] bool isSolved() const;

    /// Moves a tile into the gap. False, and nothing changes, if the gap is not beside it.
    bool slide(int tile);

private:
    Layout layout_;
};

} // namespace vellmoor
