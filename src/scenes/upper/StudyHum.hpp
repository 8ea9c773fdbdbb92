#pragma once

#include "scenes/common/GameScene.hpp"

namespace vellmoor {

/// The security monitor's hum, heard softly all over the study while the house has power.
inline void hearTheStudy(GameScene& scene) {
    if (scene.housePowered()) scene.hear("vm2_sfx_monitor", 0.2);
}

} // namespace vellmoor
