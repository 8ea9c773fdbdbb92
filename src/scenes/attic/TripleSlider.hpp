#pragma once

#include <array>

namespace vellmoor {

/// The rules of the attic door's lock: a triangle, a circle and a square, each on a track of nine places. It opens
/// with the pieces where the garage door's panels carry their marks.
class TripleSlider {
public:
    /// Of the triangle, the circle and the square, each 0 to 8 from the left.
    using Places = std::array<int, 3>;

    static constexpr int lastPlace = 8;
    static constexpr Places combination{7, 1, 5};

    /// The centre of a place on its track.
    static constexpr double xOf(int place) { return firstX + pitch * place; }
    /// The place whose centre a piece stands on.
    static int placeAt(double x);
    /// Where a piece stands when the finger would put it at `wanted`. It keeps to the places, and so lags behind the
    /// finger: it moves a place right once the finger is 24 past it, but a place left only once it is more than 54
    /// short of it.
    static double snap(double wanted);

    static constexpr bool opens(const Places& places) { return places == combination; }

private:
    static constexpr double firstX = 171;
    static constexpr double pitch = 78;
};

} // namespace vellmoor
