#pragma once

#include "scenes/common/GameScene.hpp"

namespace vellmoor {

/// The frogs of the pond, heard from the patio to the lab.
inline constexpr std::string_view frogs = "vm2_sfx_frogs";

/// The hum of Grandpa's machines, heard all round his lab while it has power.
inline constexpr std::string_view labHum = "vm2_sfx_outside_lab";

/// The inner lab's own hum, around the time machine.
inline constexpr std::string_view labTwoHum = "vm2_sfx_lab2_background";

/// From the alarm clock's blown fuse until the new one is in, the lab is dark and its machines are still.
inline bool labAwaitsFuse(const GameData& story) { return story.alarmClockGivenToGrandpa && !story.newFuseFitted; }

/// Looking closer at something at the foot of the tree: the crickets, and the birds overhead more faintly.
void hearTheTreeCloseBy(GameScene& scene);

} // namespace vellmoor
