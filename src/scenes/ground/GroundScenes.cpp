#include "scenes/ground/GroundScenes.hpp"

#include "scenes/common/GameScene.hpp"

namespace vellmoor {

SceneMaker makeFoyer;
SceneMaker makePhone;
SceneMaker makeVent;
SceneMaker makeBackHallway;
SceneMaker makeMooseHead;
SceneMaker makeFuseBox;
SceneMaker makeDoorbell;

void addGroundScenes(SceneCatalogue& scenes) {
    scenes.add("vm2_foyer", makeFoyer);
    scenes.add("vm2_closeup_phone", makePhone);
    scenes.add("vm2_closeup_vent1", makeVent);
    scenes.add("vm2_backhallway", makeBackHallway);
    scenes.add("vm2_closeup_moose", makeMooseHead);
    scenes.add("vm2_closeup_fusebox", makeFuseBox);
    scenes.add("vm2_doorbell", makeDoorbell);
}

} // namespace vellmoor
