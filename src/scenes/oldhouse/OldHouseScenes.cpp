#include "scenes/oldhouse/OldHouseScenes.hpp"

#include "scenes/common/GameScene.hpp"

namespace vellmoor {

SceneMaker makeOldFrontOfHouse;
SceneMaker makeAddressPlates;

void addOldHouseScenes(SceneCatalogue& scenes) {
    using enum SceneId;
    scenes.add(vm2_vm1_frontofhouse, makeOldFrontOfHouse);
    scenes.add(vm2_vm1_closeup_address, makeAddressPlates);
}

} // namespace vellmoor
