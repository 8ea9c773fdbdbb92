#pragma once

#include <array>
#include <span>

namespace vellmoor {

/// The rules of the study's shell game: five spheres on the plus of a 3×3 grid, shuffled by one of three fixed runs
/// of moves. The spheres keep their places; only which of them holds the coin changes.
class ShellGame {
public:
    struct Cell {
        int row;
        int column;
        constexpr bool operator==(const Cell&) const = default;
    };
    static constexpr Cell top{1, 2}, left{2, 1}, centre{2, 2}, right{2, 3}, bottom{3, 2};
    static constexpr std::array<Cell, 5> cells{left, top, right, bottom, centre};

    /// A move turns its spheres about a pivot: a pair half a turn, or the four outer ones a quarter turn.
    struct Move {
        std::array<Cell, 4> spheres;
        int count;
        /// Of the pivot from the board's centre, in grid steps.
        double pivotRow;
        double pivotColumn;
        double turn;
    };

    /// Moves are numbered from 1, as the runs list them.
    static const Move& move(int number);
    /// Runs are numbered 1 to 3.
    static std::span<const int> run(int number);
    static constexpr int nextRun(int number) { return number % 3 + 1; }

    /// Where the coin goes when the move turns the sphere that holds it.
    static Cell afterMove(Cell coin, int number);
    static Cell afterRun(Cell coin, int number);
};

} // namespace vellmoor
