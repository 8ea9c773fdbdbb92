#pragma once

#include "scenes/common/Place.hpp"

namespace vellmoor {

/// From the throw of the switch until the cellar has shown the shot.
inline bool shrinkRayIsCharging(const GameData& story) { return story.shrinkRayPowerOn && !story.cityKeyShrunk; }

/// A row of five lamps comes on one by one, holding `busy`. Their pictures are `stem` with "1.jpg" to "5.jpg".
void lightLamps(Place& scene, std::string_view stem, Vec2 at, Director::Action allLit);

/// Shakes the whole scene for a time, harder by `growth` each frame.
void rumble(Place& scene, double growth, Duration time);

} // namespace vellmoor
