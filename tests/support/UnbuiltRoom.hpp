#pragma once

#include "stagehand/SceneCatalogue.hpp"

#include <stdexcept>

namespace vellmoor {

/// A room of the game that the catalogue has no maker for yet, for a test of the way to a scene that is refused.
inline SceneId unbuiltRoom(const SceneCatalogue& scenes) {
    for (const SceneId scene : allSceneIds())
        if (kindOf(scene) == SceneKind::room && !scenes.find(scene)) return scene;
    throw std::logic_error("every room of the game is built");
}

} // namespace vellmoor
