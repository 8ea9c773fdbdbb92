#include "frontend/EndingScenes.hpp"

#include "scenes/common/GameScene.hpp"

namespace vellmoor {

SceneMaker makeTimeVortex;
SceneMaker makeTimeVortex2;

void addEndingScenes(SceneCatalogue& scenes) {
    using enum SceneId;
    scenes.add(vm2_timevortex, makeTimeVortex);
    scenes.add(vm2_timevortex2, makeTimeVortex2);
}

} // namespace vellmoor
