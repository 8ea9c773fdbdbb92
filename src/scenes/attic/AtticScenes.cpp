/*
 * Ties scene ids to what builds them. An id goes either with a maker function, declared here and
 * defined outside this function's file, or with PickupCloseUp and a record that describes one
 * thing to take. A maker whose definition differs in name, namespace or parameters from its
 * declaration here fails at link time, not when this code is compiled.
 */
#include "scenes/attic/AtticScenes.hpp"

#include "scenes/common/GameScene.hpp"
#include "scenes/common/PickupCloseUp.hpp"

namespace vellmoor {

// The first attic room, its teddy bear and the turret.
SceneMaker makeAttic1;
SceneMaker makeTurret;

// The second attic room, the glass cutter and the trays.
SceneMaker makeTrainRoom;
SceneMaker makeMatchTwoTray1;
SceneMaker makeMatchTwoTray2;
SceneMaker makeMatchTwoTray3;
SceneMaker makeMatchTwoTray4;
SceneMaker makeMatchTwoTray5;
SceneMaker makeMatchTwoTray6;

// The toy train and the attic dumbwaiter.
SceneMaker makeToyTrain;
SceneMaker makeAtticDumbwaiter;
SceneMaker makeDumbwaiterDelivery;

// The turning room, its wheel, doorknob and slider.
SceneMaker makeTurningRoom;
SceneMaker makeShipWheelMount;
SceneMaker makeDoorknobSocket;
SceneMaker makeTripleSliderLock;

// The game room, its balls and the slot machine.
SceneMaker makeGameRoom;
SceneMaker makeBilliardBalls;
SceneMaker makeSlotMachineTop;
SceneMaker makeSlotMachineBottom;

// The magic hats.
SceneMaker makeMagicHat;
SceneMaker makeHatStars;

void addAtticScenes(SceneCatalogue& scenes) {
    using enum SceneId;
    // The first attic room.
    scenes.add(vm2_attic1, makeAttic1);
    // A plain pickup needs only data. `taken` is a pointer to member: it names the flag within
    // GameData but holds no game's value. Designated initialisers must follow the order in which
    // Pickup declares its members, or the record does not compile.
    scenes.add<PickupCloseUp>(vm2_closeup_teddybear, Pickup{.background = "vm2_closeup_teddybear_bg.jpg",
                                                            .emptyPlace = "vm2_closeup_teddybear_bear.jpg",
                                                            .at = {442, 346},
                                                            .taken = &GameData::teddyBearTaken,
                                                            .item = invTeddyBear,
                                                            .text = Text::teddyBearTaken});
    scenes.add(vm2_closeup_turret, makeTurret);

    // The second attic room.
    scenes.add(vm2_attic2, makeTrainRoom);
    // In an entry copied from another, `taken`, `item` and `text` must change together. With the
    // teddy bear's flag left in, taking either thing would mark both as taken.
    scenes.add<PickupCloseUp>(vm2_closeup_glasscutter, Pickup{.background = "vm2_closeup_glasscutter_bg.jpg",
                                                              .emptyPlace = "vm2_closeup_glasscutter_cutter.jpg",
                                                              .at = {532, 312},
                                                              .taken = &GameData::glassCutterTaken,
                                                              .item = invGlassCutter,
                                                              .text = Text::glassCutterTaken});

    // The train and the dumbwaiter.
    scenes.add(vm2_closeup_train, makeToyTrain);
    scenes.add(vm2_closeup_dumbwaiter_attic, makeAtticDumbwaiter);
    // Although its id names the basement, this scene is registered with the attic group.
    scenes.add(vm2_closeup_dumbwaiter_basement2, makeDumbwaiterDelivery);

    // The match-two trays.
    scenes.add(vm2_closeup_matchtwo_tray1, makeMatchTwoTray1);
    // The number in the id must match the one in the maker. All makers share one type, so a
    // swapped pair still compiles and opens the wrong tray. A PairTray moves on by the id in its
    // `next`, so the order of these lines does not set the order of play.
    scenes.add(vm2_closeup_matchtwo_tray2, makeMatchTwoTray2);
    scenes.add(vm2_closeup_matchtwo_tray3, makeMatchTwoTray3);
    scenes.add(vm2_closeup_matchtwo_tray4, makeMatchTwoTray4);
    scenes.add(vm2_closeup_matchtwo_tray5, makeMatchTwoTray5);
    scenes.add(vm2_closeup_matchtwo_tray6, makeMatchTwoTray6);

    // The turning room.
    scenes.add(vm2_turningroom, makeTurningRoom);
    scenes.add(vm2_closeup_shipwheel, makeShipWheelMount);
    scenes.add(vm2_closeup_doorknob, makeDoorknobSocket);
    scenes.add(vm2_closeup_tripleslider, makeTripleSliderLock);

    // The game room.
    scenes.add(vm2_gameroom, makeGameRoom);
    scenes.add<PickupCloseUp>(vm2_closeup_ballreturn, Pickup{.background = "vm2_closeup_ballreturn_bg.jpg",
                                                             .emptyPlace = "vm2_closeup_ballreturn_drill.jpg",
                                                             .at = {652, 397},
                                                             .taken = &GameData::handDrillTaken,
                                                             .item = invHandDrill,
                                                             .text = Text::handDrillTaken});
    scenes.add(vm2_closeup_billiardballs, makeBilliardBalls);
    scenes.add(vm2_closeup_slotmachine_top, makeSlotMachineTop);
    scenes.add(vm2_closeup_slotmachine_bottom, makeSlotMachineBottom);

    // The magic hats.
    scenes.add(vm2_closeup_hat1, makeMagicHat);
    // Only the ids are numbered here: hat1 goes with makeMagicHat and hat2 with makeHatStars.
    scenes.add(vm2_closeup_hat2, makeHatStars);
}

} // namespace vellmoor
