#pragma once

#include <array>

namespace vellmoor {

/// The rules of the balance on the study desk: ten weights of four colours on ten places, five on each tray. It
/// balances when each colour weighs as much on the left as on the right; how the weights lie within a tray never
/// counts. The trays hang from one beam, so the heavier one sinks, and the needle on the beam leans towards it.
class ScaleWeights {
public:
    enum class Colour { pink, yellow, green, purple };
    struct Weight {
        Colour colour;
        int value;
    };

    static constexpr int count = 10;
    /// Weight 1 to 10, in order. Weight 5 is the one that goes missing.
    static constexpr std::array<Weight, count> weights{{
        {Colour::green, 10},
        {Colour::pink, 5},
        {Colour::yellow, 1},
        {Colour::pink, 3},
        {Colour::green, 25},
        {Colour::pink, 2},
        {Colour::green, 15},
        {Colour::purple, 1},
        {Colour::purple, 1},
        {Colour::yellow, 1},
    }};

    /// The place of each weight, from weight 1: places 1 to 5 are the left tray, 6 to 10 the right.
    using Places = std::array<int, count>;

    static constexpr bool onLeft(int place) { return place <= count / 2; }

    /// A tray's height on the screen for its load: 420 at the lightest load, 520 at the heaviest, 470 when both trays
    /// carry the same.
    static double trayHeight(double load);

    explicit ScaleWeights(const Places& places) : places_(places) {}

    [[nodiscard]] const Places& places() const { return places_; }
    [[nodiscard]] int placeOf(int weight) const { return places_.at(weight - 1); }
    /// The weights' values on a tray, divided by ten.
    [[nodiscard]] double leftLoad() const { return load(true); }
    [[nodiscard]] double rightLoad() const { return load(false); }
    /// Clockwise, in degrees: towards the heavier tray, five for each tenth of the difference.
    [[nodiscard]] double needleAngle() const;
    [[nodiscard]] bool isBalanced() const;
    [[nodiscard]] bool onSameTray(int weight, int other) const {
        return onLeft(placeOf(weight)) == onLeft(placeOf(other));
    }

    /// Two weights change places.
    void swap(int weight, int other);

private:
    [[nodiscard]] double load(bool left) const;
    [[nodiscard]] int sum(bool left, Colour colour) const;

    Places places_;
};

} // namespace vellmoor
