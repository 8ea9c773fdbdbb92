#pragma once

#include <chrono>
#include <cstdint>

namespace vellmoor {

using namespace std::chrono_literals;

using Duration = std::chrono::milliseconds;

/// The game's clock ticks in these, whatever the display's rate.
using Steps = std::chrono::duration<std::int64_t, std::ratio<1, 60>>;

} // namespace vellmoor
