#pragma once

#include "scenes/common/GameScene.hpp"

namespace vellmoor {

/// The old television's hiss, until its antenna is fitted.
inline constexpr std::string_view televisionSnow = "vm2_vm1_sfx_tv_static";

/// What the kids' room and its quieter corners hear: the television hissing across the room.
inline void hearTheSnowAcrossTheRoom(GameScene& scene) {
    if (!scene.gameData.tvAntennaFitted) scene.hear(televisionSnow, 0.2);
}

} // namespace vellmoor
