#pragma once

#include <string_view>

namespace vellmoor {

/// The lasers across the library doors, heard while the house has power: full in the back hallway, faint in the
/// close-ups of the moose head and the fuse box beside them.
inline constexpr std::string_view laserHum = "vm2_sfx_laser_doorway";

} // namespace vellmoor
