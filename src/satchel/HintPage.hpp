#pragma once

namespace vellmoor {

/// Where a hint is written on the guide's sheet of notepaper.
struct HintPage {
    static constexpr double typeSize = 38;
    static constexpr double width = 700;
    static constexpr double top = 200;

    /// Down to the sheet's ruled border, or to the button that shows the solution.
    static constexpr double height(bool hasSolution) { return (hasSolution ? 485 : 560) - top; }
};

} // namespace vellmoor
