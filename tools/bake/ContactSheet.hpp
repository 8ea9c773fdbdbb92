#pragma once

#include "bake/picture/Bitmap.hpp"

namespace vellmoor::bake {

struct Exhibit {
    std::string caption;
    Bitmap picture;
};

/// Lays captioned pictures out in a grid, for looking over many at once.
Bitmap contactSheet(const std::vector<Exhibit>& exhibits);

} // namespace vellmoor::bake
