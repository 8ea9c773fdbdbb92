#pragma once

#include "engine/Group.hpp"

// A plate is a button that is painted into a menu's background. It needs only its glow and its words.

namespace vellmoor {

inline constexpr double pressedGlow = 0.4;

/// The light on a plate. It starts out dark, and takes the plate's touches all the same.
Image& addGlow(Group& group, std::string scriptName, std::string_view picture, Vec2 at);

/// Black words, made smaller if they would not fit on the plate.
Label& addInscription(Group& group, std::string_view words, const TextStyle& style, Vec2 at, Vec2 plateSize);

} // namespace vellmoor
