#pragma once

#include "engine/Engine.hpp"

namespace vellmoor {

/// Everything on the stage that listens for touches and is not hidden from them, topmost first.
std::vector<Node*> touchAreas(Engine& engine);

/// A point of the screen at which a touch gets through to `area`, as near its middle as can be. One where no other
/// area sees the touch first is preferred.
std::optional<Vec2> pointReaching(const Node& area);

/// The same, for the topmost area of that name that can be reached.
std::optional<Vec2> pointReaching(Engine& engine, std::string_view name);

/// Draws the outline and the name of every touch area into `sheet`, a group with the stage's coordinates.
void outlineTouchAreas(Group& sheet);

} // namespace vellmoor
