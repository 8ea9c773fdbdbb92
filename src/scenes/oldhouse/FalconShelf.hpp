#pragma once

#include <array>

namespace vellmoor {

/// The four wooden falcons on the parlour's high shelf. Each turns on its perch one step a tap, eight steps round,
/// and swings from one end of its five views to the other and back; the jewel beneath it turns with it, one colour
/// a view: 1 white, 2 green, 3 red, 4 blue, 5 yellow.
class FalconShelf {
public:
    static constexpr int falcons = 4;
    static constexpr int steps = 8;
    using Turns = std::array<int, falcons>;

    /// The view, 1 to 5, of a falcon turned `turn` steps, 0 to 7: 4, 5, 4, 3, 2, 1, 2, 3.
    [[nodiscard]] static constexpr int viewAt(int turn) {
        const int swing = 4 - (turn + steps - 1) % steps;
        return (swing < 0 ? -swing : swing) + 1;
    }

    /// The views that the television's picture asks for, left to right: red, blue, yellow and green.
    static constexpr Turns code{3, 4, 5, 2};

    explicit FalconShelf(const Turns& turns) : turns_(turns) {}

    [[nodiscard]] const Turns& turns() const { return turns_; }
    /// Falcon 0 to 3, from the left.
    [[nodiscard]] int viewOf(int falcon) const { return viewAt(turns_.at(falcon)); }
    /// One step on; the eighth brings it back to where it began.
    void turn(int falcon) { turns_.at(falcon) = (turns_.at(falcon) + 1) % steps; }
    [[nodiscard]] bool showsCode() const;

private:
    Turns turns_;
};

} // namespace vellmoor
