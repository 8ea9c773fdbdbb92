#pragma once

#include <cstddef>

namespace vellmoor::teddy {

/// The colours the teddy bear can come out of the wash, as `GameData::teddyBearColor` keeps them. Only the purple
/// bear opens the panel under the toy shelf.
enum Colour : int { white, blue, red, purple };

/// Each scene that shows the bear has one picture of it for every colour.
inline constexpr std::size_t colourCount = purple + 1;

} // namespace vellmoor::teddy
