/*
 * Enters the two vortex trips and ten endings in the catalogue, each under its own `SceneId` with
 * the function that builds it.
 */
#include "frontend/EndingScenes.hpp"

#include "scenes/common/GameScene.hpp"

namespace vellmoor {

// `SceneMaker` is a function type, so these lines declare functions, not variables. Each needs one
// definition in this namespace, outside any unnamed one, or the program will not link.
SceneMaker makeTimeVortex;
SceneMaker makeTimeVortex2;
SceneMaker makeEnding1;
SceneMaker makeEnding2;
SceneMaker makeEnding3;
SceneMaker makeEnding4;
SceneMaker makeEnding5;
SceneMaker makeEnding6;
SceneMaker makeEnding7;
SceneMaker makeEnding8;
SceneMaker makeEnding9;
SceneMaker makeEnding10;

void addEndingScenes(SceneCatalogue& scenes) {
    using enum SceneId;
    scenes.add(vm2_timevortex, makeTimeVortex);
    scenes.add(vm2_timevortex2, makeTimeVortex2);
    scenes.add(vm2_ending1, makeEnding1);
    scenes.add(vm2_ending2, makeEnding2);
    scenes.add(vm2_ending3, makeEnding3);
    scenes.add(vm2_ending4, makeEnding4);
    scenes.add(vm2_ending5, makeEnding5);
    scenes.add(vm2_ending6, makeEnding6);
    scenes.add(vm2_ending7, makeEnding7);
    scenes.add(vm2_ending8, makeEnding8);
    scenes.add(vm2_ending9, makeEnding9);
    scenes.add(vm2_ending10, makeEnding10);
}

} // namespace vellmoor
