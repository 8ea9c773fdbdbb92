/*
 * Pairs the scene ids of the front grounds with the functions that build those scenes, and hands
 * the pairs to the catalogue. A maker such as makeBreakfast is defined in its scene's own source
 * file beside a class in an unnamed namespace, so this list reaches the scene without a header for
 * it.
 */
#include "scenes/front/FrontScenes.hpp"

#include "scenes/common/GameScene.hpp"

namespace vellmoor {

// SceneMaker is a function type, so each of these lines declares a function and none defines a
// variable. The definition must take a Game& and stand in vellmoor, outside the unnamed namespace,
// or the linker will not find it.
SceneMaker makeFrontYard1;
SceneMaker makeMailbox;
SceneMaker makeFrontYard2;
SceneMaker makeGnome;
SceneMaker makeFrontOfHouse;
SceneMaker makeFrontDoorLock;
SceneMaker makeLattice;
SceneMaker makeTapedPackage;
SceneMaker makeOpenPackage;
SceneMaker makeFrontPorch;
SceneMaker makeBreakfast;
SceneMaker makeUnderPorch;
SceneMaker makePeachCrate;
SceneMaker makeHole;
SceneMaker makeShapeBoard;
SceneMaker makeOutsideGarage;
SceneMaker makeCarTrunk;
SceneMaker makeWheelWell;
SceneMaker makeInsideCar;
SceneMaker makeGarageSocket;
SceneMaker makeGarage;
SceneMaker makeHeliumTank;
SceneMaker makeCraneControls;
SceneMaker makeCraneWindow;
SceneMaker makeCraneBucket;
SceneMaker makeSprayBooth;

void addFrontScenes(SceneCatalogue& scenes) {
    using enum SceneId;
    // Ids and makers do not always share a name: vm2_closeup_v_lock goes with makeFrontDoorLock,
    // and vm2_closeup_perfection with makeShapeBoard. A new scene needs both a declaration above
    // and a line here.
    scenes.add(vm2_frontyard1, makeFrontYard1);
    scenes.add(vm2_closeup_mailbox, makeMailbox);
    scenes.add(vm2_frontyard2, makeFrontYard2);
    scenes.add(vm2_closeup_gnome, makeGnome);
    scenes.add(vm2_frontofhouse, makeFrontOfHouse);
    scenes.add(vm2_closeup_v_lock, makeFrontDoorLock);
    scenes.add(vm2_closeup_lattice, makeLattice);
    scenes.add(vm2_closeup_deliverybox1, makeTapedPackage);
    scenes.add(vm2_closeup_deliverybox2, makeOpenPackage);
    scenes.add(vm2_frontporch, makeFrontPorch);
    scenes.add(vm2_closeup_breakfast, makeBreakfast);
    scenes.add(vm2_underporch, makeUnderPorch);
    scenes.add(vm2_closeup_peachcrate, makePeachCrate);
    scenes.add(vm2_closeup_hole, makeHole);
    scenes.add(vm2_closeup_perfection, makeShapeBoard);
    scenes.add(vm2_outsidegarage, makeOutsideGarage);
    scenes.add(vm2_closeup_cartrunk, makeCarTrunk);
    scenes.add(vm2_closeup_wheelwell, makeWheelWell);
    scenes.add(vm2_closeup_insidecar, makeInsideCar);
    scenes.add(vm2_closeup_garagepower, makeGarageSocket);
    scenes.add(vm2_garage, makeGarage);
    scenes.add(vm2_closeup_helium, makeHeliumTank);
    scenes.add(vm2_closeup_cranegamecontrols, makeCraneControls);
    scenes.add(vm2_closeup_cranegame, makeCraneWindow);
    scenes.add(vm2_closeup_cranegamebucket, makeCraneBucket);
    scenes.add(vm2_closeup_spraybooth, makeSprayBooth);
}

} // namespace vellmoor
