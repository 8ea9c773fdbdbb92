#include "scenes/attic/TripleSlider.hpp"

#include <algorithm>
#include <cmath>

namespace vellmoor {

int TripleSlider::placeAt(double x) { return static_cast<int>(std::lround((x - firstX) / pitch)); }

// The grid of places is offset from the grid the finger snaps to: the track's places stand 15 past each multiple of
// the pitch, and a piece is set at the multiple nearest the finger, a tie going right. So it moves on sooner to the
// right than back to the left.
double TripleSlider::snap(double wanted) {
    constexpr double offset = 15;
    const double multiple = std::floor(wanted / pitch + 0.5) * pitch;
    return std::clamp(offset + multiple, xOf(0), xOf(lastPlace));
}

} // namespace vellmoor
