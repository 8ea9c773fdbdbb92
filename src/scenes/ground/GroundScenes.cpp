#include "scenes/ground/GroundScenes.hpp"

#include "scenes/common/GameScene.hpp"

namespace vellmoor {

SceneMaker makeFoyer;
SceneMaker makePhone;
SceneMaker makeVent;

void addGroundScenes(SceneCatalogue& scenes) {
    scenes.add("vm2_foyer", makeFoyer);
    scenes.add("vm2_closeup_phone", makePhone);
    scenes.add("vm2_closeup_vent1", makeVent);
}

} // namespace vellmoor
