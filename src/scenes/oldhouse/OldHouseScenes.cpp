#include "scenes/oldhouse/OldHouseScenes.hpp"

#include "scenes/common/GameScene.hpp"

namespace vellmoor {

SceneMaker makeOldFrontOfHouse;
SceneMaker makeAddressPlates;
SceneMaker makeOldUpstairsHall;
SceneMaker makeOldBathroom;
SceneMaker makeOldTub;
SceneMaker makeOldTubFaucet;
SceneMaker makeOldFoyer;
SceneMaker makeGrate;
SceneMaker makePainting;

void addOldHouseScenes(SceneCatalogue& scenes) {
    using enum SceneId;
    scenes.add(vm2_vm1_frontofhouse, makeOldFrontOfHouse);
    scenes.add(vm2_vm1_closeup_address, makeAddressPlates);
    scenes.add(vm2_vm1_upstairshall, makeOldUpstairsHall);
    scenes.add(vm2_vm1_bathroom, makeOldBathroom);
    scenes.add(vm2_vm1_closeup_tub, makeOldTub);
    scenes.add(vm2_vm1_closeup_tubfaucet, makeOldTubFaucet);
    scenes.add(vm2_vm1_foyer, makeOldFoyer);
    scenes.add(vm2_vm1_closeup_grate, makeGrate);
    scenes.add(vm2_vm1_closeup_painting, makePainting);
}

} // namespace vellmoor
