#pragma once

#include <algorithm>
#include <array>
#include <utility>

namespace vellmoor {

/// The rules of the medicine cabinet: nine things on three shelves of three, each standing in a cell numbered 1 to
/// 9 row by row from the top left. It is set right when thing k stands in cell k.
class CabinetBoard {
public:
    static constexpr int size = 9;
    /// The cell of each thing, thing 1 first.
    using Cells = std::array<int, size>;

    explicit constexpr CabinetBoard(Cells& cells) : cells(cells) {}

    [[nodiscard]] constexpr int cellOf(int thing) const { return cells.at(thing - 1); }
    /// The two change places, and nothing else moves.
    constexpr void swap(int thing, int other) { std::swap(cells.at(thing - 1), cells.at(other - 1)); }
    [[nodiscard]] constexpr int inPlace() const {
        int count = 0;
        for (int thing = 1; thing <= size; ++thing) count += cellOf(thing) == thing ? 1 : 0;
        return count;
    }
    [[nodiscard]] constexpr bool isSolved() const { return inPlace() == size; }

private:
    Cells& cells;
};

} // namespace vellmoor
