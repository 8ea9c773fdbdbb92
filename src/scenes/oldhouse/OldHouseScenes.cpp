#include "scenes/oldhouse/OldHouseScenes.hpp"

#include "scenes/common/GameScene.hpp"

namespace vellmoor {

SceneMaker makeOldFrontOfHouse;
SceneMaker makeAddressPlates;
SceneMaker makeOldUpstairsHall;
SceneMaker makeOldBathroom;
SceneMaker makeOldTub;
SceneMaker makeOldTubFaucet;

void addOldHouseScenes(SceneCatalogue& scenes) {
    using enum SceneId;
    scenes.add(vm2_vm1_frontofhouse, makeOldFrontOfHouse);
    scenes.add(vm2_vm1_closeup_address, makeAddressPlates);
    scenes.add(vm2_vm1_upstairshall, makeOldUpstairsHall);
    scenes.add(vm2_vm1_bathroom, makeOldBathroom);
    scenes.add(vm2_vm1_closeup_tub, makeOldTub);
    scenes.add(vm2_vm1_closeup_tubfaucet, makeOldTubFaucet);
}

} // namespace vellmoor
