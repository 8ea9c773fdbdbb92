#pragma once

#include "stagehand/SceneCatalogue.hpp"

#include <stdexcept>

namespace vellmoor {

/// A room of the game that the catalogue has no maker for, for a test of the way to a scene that is refused. Once
/// every room is built, the last of them is taken out of the catalogue for the test.
inline SceneId unbuiltRoom(SceneCatalogue& scenes) {
    SceneId last{};
    bool anyRoom = false;
    for (const SceneId scene : allSceneIds()) {
        if (kindOf(scene) != SceneKind::room) continue;
        if (!scenes.find(scene)) return scene;
        last = scene;
        anyRoom = true;
    }
    if (!anyRoom) throw std::logic_error("the game has no rooms");
    SceneCatalogue fewer;
    for (const SceneId scene : scenes.built())
        if (scene != last) fewer.add(scene, *scenes.find(scene));
    scenes = std::move(fewer);
    return last;
}

} // namespace vellmoor
