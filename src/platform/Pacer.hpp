#pragma once

#include "engine/Time.hpp"

#include <algorithm>

namespace vellmoor {

/// Decides how many steps the game owes, given the real time that has passed.
class Pacer {
public:
    /// After a longer stall, such as a scene loading or a laptop's sleep, the lost time is written off.
    static constexpr Steps mostAtOnce{4};

    Steps stepsFor(std::chrono::nanoseconds passed) {
        debt += passed;
        if (debt > mostAtOnce + Steps(1)) debt = Steps(1);
        // Rounding, so that a display at nearly 60 Hz gets one step a frame and not now none, now two.
        const Steps due = std::clamp(std::chrono::round<Steps>(debt), Steps(0), mostAtOnce);
        debt -= due;
        return due;
    }

private:
    std::common_type_t<Steps, std::chrono::nanoseconds> debt{};
};

} // namespace vellmoor
