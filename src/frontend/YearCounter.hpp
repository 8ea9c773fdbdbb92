#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace vellmoor {

/// The four drums of the time machine's year counter, which roll between the present year and 1999.
///
/// A drum is a column of strips, each with ten digit cells 104.8 units apart from its top. A number strip reads
/// 0, 9, 8 ... 1 from the top and a decade strip 9, 8 ... 0, so on either kind a drum that rises counts down. A
/// drum at y shows cell k of the strip at offset s when y = -40 - s - 104.8 k.
namespace year_counter {

inline constexpr double cellHeight = 104.8;
inline constexpr double stripHeight = 1024;
inline constexpr double rest = -40;
/// From the thousands to the units.
inline constexpr std::array<double, 4> drumX{-105, -35, 35, 105};

struct Strip {
    enum class Kind { number, decade };
    Kind kind;
    double offset;
};

struct Drum {
    std::vector<Strip> strips;
    double start;
    double target;
};

using Drums = std::array<Drum, 4>;

/// The year as the counter spells it: four digits, from the text of the device clock's year.
std::array<int, 4> digitsOf(int year);

/// Down from `year` to 1999, on the way into the past.
Drums intoThePast(int year);
/// Up from 1999 to 20 and the tens and units of `year`, on the way home.
Drums backHome(int year);

} // namespace year_counter
} // namespace vellmoor
