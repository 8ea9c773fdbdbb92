#pragma once

#include <array>
#include <cmath>

namespace vellmoor {

/// The rules of the mud room's back door: two panels of three drums, each drum turning a strip of its panel's three
/// animals, one third of each. The door opens once every drum shows the animal of its own place, left to right, on
/// both panels, and the clues to that creature have been found.
class AnimalDrums {
public:
    /// The animal each drum shows, 0 to 2: the first panel's drums left to right, then the second's.
    using Drums = std::array<int, 6>;

    static constexpr int animals = 3;
    static constexpr int drumsPerPanel = 3;
    /// How far apart the animals stand on a strip.
    static constexpr double pitch = 530;

    /// The next animal rolls in from below; after the third comes the first again.
    static constexpr int next(int shown) { return (shown + 1) % animals; }

    /// Where a strip stands, up from its rest, to show an animal in the window.
    static constexpr double offsetOf(int shown) { return -pitch / 2 - pitch * shown; }

    /// The animal a strip shows where it stands. One place past the third, the strip shows the first animal's copy.
    static int shownAt(double offset) { return static_cast<int>(std::lround((-offset - pitch / 2) / pitch)) % animals; }

    static constexpr bool isSet(const Drums& drums) { return drums == Drums{0, 1, 2, 0, 1, 2}; }
};

} // namespace vellmoor
