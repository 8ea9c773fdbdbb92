/*
 * Works out which cell holds the coin after a shuffle, from constant tables and without any stored
 * state. A run is a list of move numbers, and afterRun feeds the coin's cell through afterMove
 * once for each, so the order of the steps matters.
 */
#include "scenes/upper/ShellGame.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vellmoor {
namespace {

using Cell = ShellGame::Cell;
using Move = ShellGame::Move;
constexpr Cell top = ShellGame::top, left = ShellGame::left, centre = ShellGame::centre, right = ShellGame::right,
               bottom = ShellGame::bottom;

// Each row gives the spheres, their count, the pivot's row and column offsets and the turn in
// degrees. Pairs leave two cells at row 0, column 0, off the board, which the count keeps out of
// the search. The runs refer to rows by position, so reordering them changes the shuffles.
constexpr std::array<Move, 10> moves{{
    {{centre, bottom}, 2, 0.5, 0, 180},
    {{centre, bottom}, 2, 0.5, 0, -180},
    {{top, centre}, 2, -0.5, 0, 180},
    {{top, centre}, 2, -0.5, 0, -180},
    {{centre, right}, 2, 0, 0.5, 180},
    {{centre, right}, 2, 0, 0.5, -180},
    {{left, centre}, 2, 0, -0.5, 180},
    {{left, centre}, 2, 0, -0.5, -180},
    {{top, left, right, bottom}, 4, 0, 0, 90},
    {{top, left, right, bottom}, 4, 0, 0, -90},
}};

constexpr std::array<int, 11> run1{2, 9, 6, 7, 4, 9, 8, 5, 7, 2, 10};
constexpr std::array<int, 11> run2{9, 10, 2, 6, 7, 10, 2, 3, 8, 9, 5};
constexpr std::array<int, 12> run3{3, 2, 9, 8, 10, 1, 10, 6, 10, 5, 8, 5};

} // namespace

const Move& ShellGame::move(int number) { return moves.at(number - 1); }

std::span<const int> ShellGame::run(int number) {
    switch (number) {
    case 1: return run1;
    case 2: return run2;
    default: return run3;
    }
}

/// A turn about the pivot, clockwise on screen for a positive angle: a cell's offset (x by column, y by row) turns
/// with it. Half and quarter turns land on cells again.
Cell ShellGame::afterMove(Cell coin, int number) {
    const Move& m = move(number);
    const auto turned = std::span(m.spheres).first(m.count);
    if (std::ranges::find(turned, coin) == turned.end()) return coin;
    const double pivotX = 2 + m.pivotColumn;
    const double pivotY = 2 + m.pivotRow;
    const double dx = coin.column - pivotX;
    const double dy = coin.row - pivotY;
    const double angle = m.turn * std::numbers::pi / 180;
    const double x = pivotX + dx * std::cos(angle) - dy * std::sin(angle);
    const double y = pivotY + dx * std::sin(angle) + dy * std::cos(angle);
    // Sine and cosine leave tiny errors, so a bare cast could drop a cell. Move 1 takes the
    // centre, half a step above its pivot at row 2.5, to row 3, column 2.
    return {static_cast<int>(std::lround(y)), static_cast<int>(std::lround(x))};
}

Cell ShellGame::afterRun(Cell coin, int number) {
    for (const int step : run(number)) coin = afterMove(coin, step);
    return coin;
}

} // namespace vellmoor
