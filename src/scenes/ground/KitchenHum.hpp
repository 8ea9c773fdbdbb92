#pragma once

#include "scenes/common/GameScene.hpp"

namespace vellmoor {

/// The refrigerator's hum and the wall clock's tick, heard in the kitchen and in its close-ups while the house has
/// power; both stop with it.
inline void hearTheKitchen(GameScene& scene) {
    if (scene.housePowered()) scene.hear("vm2_sfx_kitchen_hum", 0.5);
}

} // namespace vellmoor
