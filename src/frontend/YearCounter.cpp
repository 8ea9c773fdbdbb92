#include "frontend/YearCounter.hpp"

#include <fmt/format.h>

namespace vellmoor::year_counter {
namespace {

using enum Strip::Kind;

/// A digit on the first number strip. Its 0 is the top cell, where the drum rests.
double onNumberStrip(int digit) { return digit == 0 ? rest : rest - cellHeight * (10 - digit); }
double onFirstDecadeStrip(int digit) { return rest - cellHeight * (9 - digit); }
/// A digit on the decade strip above the first, where the drums coming home land.
double onDecadeStripAbove(int digit, double atZero) { return digit == 0 ? atZero : 1090 - cellHeight * (10 - digit); }

// Where 1 9 9 9 stands, cell by cell: the last cell of a number strip, the second, the first of the tens' second
// decade strip and the second of the units' third number strip, so that the units turn over more than once.
constexpr double thousandsAtOne = -982;
constexpr double hundredsAtNine = -148;
constexpr double tensAtNineGoing = -1068;
constexpr double unitsAtNineGoing = -2197;
constexpr double tensAndUnitsAtNineComing = -43;
// 2 and 0, where the drums coming home stop.
constexpr double thousandsAtTwo = -880;
constexpr double hundredsAtZero = -42;

const std::vector<Strip> oneNumberStrip{{number, 0}};

} // namespace

std::array<int, 4> digitsOf(int year) {
    const std::string text = fmt::format("{:04}", year);
    std::array<int, 4> digits{};
    for (std::size_t place = 0; place < digits.size(); ++place) digits[place] = text[place] - '0';
    return digits;
}

Drums intoThePast(int year) {
    const auto [thousands, hundreds, tens, units] = digitsOf(year);
    return {{
        {oneNumberStrip, onNumberStrip(thousands), thousandsAtOne},
        {oneNumberStrip, onNumberStrip(hundreds), hundredsAtNine},
        {{{decade, 0}, {decade, stripHeight}}, onFirstDecadeStrip(tens), tensAtNineGoing},
        {{{number, 0}, {number, stripHeight}, {number, 2 * stripHeight}}, onNumberStrip(units), unitsAtNineGoing},
    }};
}

Drums backHome(int year) {
    const auto digits = digitsOf(year);
    return {{
        {oneNumberStrip, thousandsAtOne, thousandsAtTwo},
        {oneNumberStrip, hundredsAtNine, hundredsAtZero},
        {{{decade, 0}, {decade, -stripHeight}}, tensAndUnitsAtNineComing, onDecadeStripAbove(digits[2], 41)},
        {{{decade, 0}, {decade, -stripHeight}, {number, -2 * stripHeight}},
         tensAndUnitsAtNineComing,
         onDecadeStripAbove(digits[3], 42)},
    }};
}

} // namespace vellmoor::year_counter
