#pragma once

#include "engine/Sprite.hpp"
#include "scenes/common/GameScene.hpp"

namespace vellmoor {

/// Plays a sheet's frames round and round until the scene's clean-up.
void flow(GameScene& scene, Sprite& water, int frames, Duration time);

/// The mended downspout's outlet, seen and heard from the vegetable bed.
void addGardenDrip(GameScene& scene);

/// The loop that the downspout makes beside the study window.
inline std::string_view downspoutSound(const GameData& story) {
    return story.downspoutRepaired ? "vm2_sfx_downspout_cone" : "vm2_sfx_downspout_dripping";
}

} // namespace vellmoor
