#include "scenes/upper/UpperScenes.hpp"

#include "scenes/common/GameScene.hpp"

namespace vellmoor {

SceneMaker makeLanding;
SceneMaker makeLandingVent;
SceneMaker makeJugglingSeal;

void addUpperScenes(SceneCatalogue& scenes) {
    using enum SceneId;
    scenes.add(vm2_landing, makeLanding);
    scenes.add(vm2_closeup_vent2, makeLandingVent);
    scenes.add(vm2_closeup_jugglingseal, makeJugglingSeal);
}

} // namespace vellmoor
