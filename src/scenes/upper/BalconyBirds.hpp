#pragma once

#include "runtime/Soundscape.hpp"

namespace vellmoor {

inline constexpr auto balconyBirdCalls =
    std::to_array<std::string_view>({"vm2_sfx_bird1", "vm2_sfx_bird2", "vm2_sfx_bird3"});
/// The birds in the vine on the balcony, heard out there and in its close-ups alike.
inline constexpr AmbientPackage balconyBirds{balconyBirdCalls};

} // namespace vellmoor
