/*
 * Ties each scene id of these floors to what builds it, in one pass over the given catalogue. An
 * id is paired either with a maker function, declared here and defined beside its scene's class,
 * or with a shared class and the data that sets it apart, as for the simple pickups and the two
 * drum panels. Scenes lead to one another by id, so a room needs no sight of the class behind its
 * close-ups.
 */
#include "scenes/ground/GroundScenes.hpp"

#include "scenes/common/GameScene.hpp"
#include "scenes/common/PickupCloseUp.hpp"
#include "scenes/ground/DrumPanel.hpp"
#include "scenes/ground/KitchenHum.hpp"

namespace vellmoor {

// SceneMaker is a function type, so these lines declare functions, not variables. A definition has
// to stand in namespace vellmoor, outside its file's unnamed namespace, and take a Game&, as
// makeBackHallway does; otherwise the program fails to link.
SceneMaker makeFoyer;
SceneMaker makePhone;
SceneMaker makeVent;
SceneMaker makeBackHallway;
SceneMaker makeMooseHead;
SceneMaker makeFuseBox;
SceneMaker makeDoorbell;
SceneMaker makeLibrary;
SceneMaker makeLibraryShelf;
SceneMaker makeCleaningRobot;
SceneMaker makeLivingRoom;
SceneMaker makeSockPillow;
SceneMaker makeShipBottle;
SceneMaker makeMancala;
SceneMaker makeDiningRoom;
SceneMaker makeJigsawBox;
SceneMaker makeBasement1;
SceneMaker makeCobweb;
SceneMaker makeBarrel;
SceneMaker makeDumbwaiterCallButton;
SceneMaker makeAudioLock;
SceneMaker makeKitchen;
SceneMaker makeInsideFridge;
SceneMaker makeBasement2;
SceneMaker makeAirConditioningControls;
SceneMaker makeLaserStarter;
SceneMaker makeKitchenDumbwaiter;
SceneMaker makeTapAndTwist;
SceneMaker makeMudRoom;
SceneMaker makeWasherDials;
SceneMaker makeWashingMachine;

void addGroundScenes(SceneCatalogue& scenes) {
    using enum SceneId;
    scenes.add(vm2_foyer, makeFoyer);
    scenes.add(vm2_closeup_phone, makePhone);
    scenes.add(vm2_closeup_vent1, makeVent);
    scenes.add(vm2_backhallway, makeBackHallway);
    scenes.add(vm2_closeup_moose, makeMooseHead);
    scenes.add(vm2_closeup_fusebox, makeFuseBox);
    scenes.add(vm2_doorbell, makeDoorbell);
    scenes.add(vm2_library, makeLibrary);
    scenes.add(vm2_closeup_libraryshelf, makeLibraryShelf);
    scenes.add(vm2_closeup_robot, makeCleaningRobot);
    scenes.add(vm2_livingroom, makeLivingRoom);
    scenes.add(vm2_closeup_sockpillow, makeSockPillow);
    scenes.add(vm2_closeup_shipbottle, makeShipBottle);
    scenes.add(vm2_closeup_mancala, makeMancala);
    scenes.add(vm2_diningroom, makeDiningRoom);
    // A close-up that only hands over one item needs no class of its own. The flag is given as a
    // pointer to member, which names a slot without needing a GameData at hand. Designated
    // initializers must keep the order of Pickup's fields, and one left out, as soundscape is
    // here, takes its default.
    scenes.add<PickupCloseUp>(vm2_closeup_microscope, Pickup{.background = "vm2_closeup_microscope_bg.jpg",
                                                             .emptyPlace = "vm2_closeup_microscope_scope.jpg",
                                                             .at = {580, 312},
                                                             .taken = &GameData::microscopeTaken,
                                                             .item = invMicroscope,
                                                             .text = Text::microscopeTaken});
    // Names are no guide to the pairing: this id goes with makeJigsawBox, just as the washing
    // machine's controls go with makeWasherDials.
    scenes.add(vm2_closeup_utilityknife, makeJigsawBox);
    scenes.add(vm2_basement1, makeBasement1);
    scenes.add(vm2_closeup_cobweb, makeCobweb);
    scenes.add(vm2_closeup_barrel, makeBarrel);
    scenes.add(vm2_closeup_dumbwaiter_basement, makeDumbwaiterCallButton);
    scenes.add(vm2_closeup_audiolock, makeAudioLock);
    scenes.add(vm2_kitchen, makeKitchen);
    scenes.add(vm2_closeup_insidefridge, makeInsideFridge);
    scenes.add(vm2_closeup_dumbwaiter_kitchen, makeKitchenDumbwaiter);
    // hearTheKitchen is handed over uncalled. It tests for power only when run with a scene, so
    // the hum follows the story's state at that moment, not at registration.
    scenes.add<PickupCloseUp>(vm2_closeup_cookiejar, Pickup{.background = "vm2_closeup_cookiejar_bg.jpg",
                                                            .emptyPlace = "vm2_closeup_cookiejar_balloons.jpg",
                                                            .at = {483, 401},
                                                            .taken = &GameData::cookieJarBalloonsTaken,
                                                            .item = invBalloons,
                                                            .text = Text::balloonsTaken,
                                                            .soundscape = hearTheKitchen});
    scenes.add<PickupCloseUp>(vm2_closeup_cupboard, Pickup{.background = "vm2_closeup_cupboard_bg.jpg",
                                                           .emptyPlace = "vm2_closeup_cupboard_box.jpg",
                                                           .at = {531, 414},
                                                           .taken = &GameData::toothpickBoxTaken,
                                                           .item = invBoxOfJumboToothpicks,
                                                           .text = Text::toothpickBoxTaken,
                                                           .soundscape = hearTheKitchen});
    scenes.add(vm2_basement2, makeBasement2);
    scenes.add(vm2_closeup_ac_controls, makeAirConditioningControls);
    // The inner cellar reads this same flag for its sticker overlay and its tap, so both places
    // must name one slot, or the sheet would still hang there after being taken.
    scenes.add<PickupCloseUp>(vm2_closeup_basement2stickers,
                              Pickup{.background = "vm2_closeup_basement2stickers_bg.jpg",
                                     .emptyPlace = "vm2_closeup_basement2stickers_stickers.jpg",
                                     .at = {475, 334},
                                     .taken = &GameData::basementStickersTaken,
                                     .item = invThreeCollectibleStickers,
                                     .text = Text::stickersTaken});
    scenes.add(vm2_closeup_laserstarter, makeLaserStarter);
    scenes.add(vm2_closeup_tapandtwist, makeTapAndTwist);
    scenes.add(vm2_mudroom, makeMudRoom);
    scenes.add<PickupCloseUp>(vm2_closeup_dustbunnies, Pickup{.background = "vm2_closeup_dustbunnies_bg.jpg",
                                                              .emptyPlace = "vm2_closeup_dustbunnies_bunnies.jpg",
                                                              .at = {494, 364},
                                                              .taken = &GameData::dustBunniesTaken,
                                                              .item = invDustBunnies,
                                                              .text = Text::dustBunniesTaken});
    // The index picks the animals and the first slot: for drumPanels[1] firstDrum is 3, so a tap
    // on its middle drum turns slot 3 + 1 = 4 of animalWheelPos. Both scenes share those six slots
    // and the door's test reads them all, so the last right turn may come on either panel.
    scenes.add<DrumPanel>(vm2_closeup_exquisitecorpse1, drumPanels[0]);
    scenes.add<DrumPanel>(vm2_closeup_exquisitecorpse2, drumPanels[1]);
    scenes.add(vm2_closeup_washingmachinecontrols, makeWasherDials);
    scenes.add(vm2_closeup_washingmachine, makeWashingMachine);
}

} // namespace vellmoor
