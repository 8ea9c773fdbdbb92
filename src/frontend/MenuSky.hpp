#pragma once

#include "scenes/common/Effects.hpp"

namespace vellmoor {

/// The clouds and the mist that drift over the house in the main menu. The title's scroll ends on them too.
inline constexpr Clouds menuClouds{
    .mask = "vm2_mainmenu_cloudmask.jpg", .y = 140, .step = 0.2, .alpha = 0.5, .blend = Blend::add};
inline constexpr Clouds menuMist{
    .mask = "vm2_mainmenu_mistmask.jpg", .picture = "vm2_mist1.png", .y = 360, .step = 0.6, .blend = Blend::add};

} // namespace vellmoor
