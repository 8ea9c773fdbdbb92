/*
 * Fills the catalogue with the scenes of the old house, each under an id of its own. Most ids are
 * paired with a maker declared ahead of the function. The rest are close-ups in which one item is
 * picked up; they share the class PickupCloseUp and differ just in the Pickup data written here. A
 * new scene therefore needs an entry in the function and, unless it is such a close-up, a maker's
 * name as well.
 */
#include "scenes/oldhouse/OldHouseScenes.hpp"

#include "scenes/common/GameScene.hpp"
#include "scenes/common/PickupCloseUp.hpp"
#include "scenes/oldhouse/TelevisionSnow.hpp"

namespace vellmoor {

// The makers are only named here, so the list needs no header for the scenes behind them. They
// stand in vellmoor itself and not in an unnamed namespace, and they keep the order in which the
// function below adds them, which makes a forgotten entry easy to spot.
SceneMaker makeOldFrontOfHouse;
SceneMaker makeAddressPlates;
SceneMaker makeOldUpstairsHall;
SceneMaker makeOldBathroom;
SceneMaker makeOldTub;
SceneMaker makeOldTubFaucet;
SceneMaker makeOldFoyer;
SceneMaker makeGrate;
SceneMaker makePainting;
SceneMaker makeOldBasement;
SceneMaker makeOldBasementLantern;
SceneMaker makeOldDiningRoom;
SceneMaker makeOldClock;
SceneMaker makeFrayedWires;
SceneMaker makeCuckoo;
SceneMaker makeNutcracker;
SceneMaker makeVase;
SceneMaker makeLightPuzzle;
SceneMaker makeOldMasterBedroom;
SceneMaker makeOldRadio;
SceneMaker makeOldHeadboard;
SceneMaker makeOldFishTank;
SceneMaker makeOldParlour;
SceneMaker makeCards;
SceneMaker makeConcentrationDrawer;
SceneMaker makeFalcons;
SceneMaker makeGumball;
SceneMaker makeOldAroundCorner;
// CupidCloseUp has a protected constructor and cannot be built directly, so the left and the right
// cupid go by separate makers, and by separate ids below.
SceneMaker makeLeftCupid;
SceneMaker makeRightCupid;
SceneMaker makeMouseHole;
SceneMaker makeOldKitchen;
SceneMaker makePigLock;
SceneMaker makeCalendar;
SceneMaker makeMicrowave;
SceneMaker makeOldWorkshop;
SceneMaker makeToolBox;
SceneMaker makeOldBackYard;
SceneMaker makeOldTree;
SceneMaker makeOldAttic;
SceneMaker makeOldMirror;
SceneMaker makeOldTrunkLock;
SceneMaker makeOldOilcan;
SceneMaker makeOldOutsideShed;
SceneMaker makeNoseLock;
SceneMaker makeOldInsideShed;
SceneMaker makeFalconPoster;
SceneMaker makeVise;
SceneMaker makeOldKidsRoom;
SceneMaker makeTelevision;
SceneMaker makeOldCorkboard;
SceneMaker makeOldStudy;
SceneMaker makeSafe;
SceneMaker makeInsideSafe;
SceneMaker makeScales;

// The scene ids can be written bare because of the using enum, which holds inside this function
// only.
void addOldHouseScenes(SceneCatalogue& scenes) {
    using enum SceneId;
    // The makers all have the same type, so two of them swapped between ids would still compile.
    // Nothing but the entry itself ties an id to its scene.
    scenes.add(vm2_vm1_frontofhouse, makeOldFrontOfHouse);
    scenes.add(vm2_vm1_closeup_address, makeAddressPlates);
    scenes.add(vm2_vm1_upstairshall, makeOldUpstairsHall);
    scenes.add(vm2_vm1_bathroom, makeOldBathroom);
    scenes.add(vm2_vm1_closeup_tub, makeOldTub);
    scenes.add(vm2_vm1_closeup_tubfaucet, makeOldTubFaucet);
    scenes.add(vm2_vm1_foyer, makeOldFoyer);
    scenes.add(vm2_vm1_closeup_grate, makeGrate);
    scenes.add(vm2_vm1_closeup_painting, makePainting);
    scenes.add(vm2_vm1_basement, makeOldBasement);
    scenes.add(vm2_vm1_closeup_lantern, makeOldBasementLantern);
    scenes.add(vm2_vm1_diningroom, makeOldDiningRoom);
    scenes.add(vm2_vm1_closeup_clock, makeOldClock);
    scenes.add(vm2_vm1_closeup_frayedwires, makeFrayedWires);
    scenes.add(vm2_vm1_closeup_cuckoo, makeCuckoo);
    scenes.add(vm2_vm1_closeup_nutcracker, makeNutcracker);
    scenes.add(vm2_vm1_closeup_vase, makeVase);
    scenes.add(vm2_vm1_closeup_lightpuzzle, makeLightPuzzle);
    // The first of the pickups. `taken` points to a field of GameData and not to a value, so the
    // entry can be written with no story at hand. The named members must stay in the order in
    // which Pickup declares them, or the code does not compile; one that is left out, as
    // `soundscape` is here, takes its default. The picture names are plain text, so a misspelt one
    // passes the compiler.
    scenes.add<PickupCloseUp>(vm2_vm1_closeup_mouse, Pickup{.background = "vm2_vm1_closeup_mouse_bg.jpg",
                                                            .emptyPlace = "vm2_vm1_closeup_mouse_mouse.jpg",
                                                            .at = {380, 392},
                                                            .taken = &GameData::mechanicalMouseTaken,
                                                            .item = invMechanicalMouse,
                                                            .text = Text::mechanicalMouseTaken});
    scenes.add(vm2_vm1_masterbedroom, makeOldMasterBedroom);
    scenes.add(vm2_vm1_closeup_radio, makeOldRadio);
    scenes.add(vm2_vm1_closeup_headboard, makeOldHeadboard);
    scenes.add(vm2_vm1_closeup_fishtank, makeOldFishTank);

    scenes.add(vm2_vm1_parlour, makeOldParlour);
    scenes.add(vm2_vm1_closeup_cards, makeCards);
    scenes.add(vm2_vm1_closeup_concentrationdrawer, makeConcentrationDrawer);

    scenes.add(vm2_vm1_closeup_falcons, makeFalcons);
    scenes.add(vm2_vm1_closeup_gumball, makeGumball);

    // CupidCloseUp::turn leaves for this id once the pair aims as it should, so the hall has to
    // stay registered under it.
    scenes.add(vm2_vm1_aroundcorner, makeOldAroundCorner);
    scenes.add(vm2_vm1_closeup_leftcupid, makeLeftCupid);
    scenes.add(vm2_vm1_closeup_rightcupid, makeRightCupid);
    // Easily mixed up with vm2_vm1_closeup_mouse above: that one is a plain pickup, while the hole
    // has a maker of its own.
    scenes.add(vm2_vm1_closeup_mousehole, makeMouseHole);
    // The flag here tells whether the antenna is gone, not whether the panel is open. Solving the
    // cupids saves cupidsSolved, a separate field, so the panel can be open with the antenna still
    // in it.
    scenes.add<PickupCloseUp>(vm2_vm1_closeup_secrethallpanel,
                              Pickup{.background = "vm2_vm1_closeup_secrethallpanel_bg.jpg",
                                     .emptyPlace = "vm2_vm1_closeup_secrethallpanel_rabbitears.jpg",
                                     .at = {503, 332},
                                     .taken = &GameData::tvAntennaTaken,
                                     .item = invTelevisionAntenna,
                                     .text = Text::antennaTaken});

    scenes.add(vm2_vm1_kitchen, makeOldKitchen);
    scenes.add(vm2_vm1_closeup_piglock, makePigLock);
    // Taking the ice and using it are separate facts of the story: this entry names iceBlockTaken,
    // while MicrowaveOven reads iceInMicrowave and iceMelted. Ice that has been taken but not yet
    // put in the oven thus has a state of its own.
    scenes.add<PickupCloseUp>(vm2_vm1_closeup_freezer, Pickup{.background = "vm2_vm1_closeup_freezer_bg.jpg",
                                                              .emptyPlace = "vm2_vm1_closeup_freezer_ice.jpg",
                                                              .at = {468, 390},
                                                              .taken = &GameData::iceBlockTaken,
                                                              .item = invBlockOfIce,
                                                              .text = Text::iceTaken});
    scenes.add<PickupCloseUp>(vm2_vm1_closeup_alphabet, Pickup{.background = "vm2_vm1_closeup_alphabet_bg.jpg",
                                                               .emptyPlace = "vm2_vm1_closeup_alphabet_magnet.jpg",
                                                               .at = {619, 385},
                                                               .taken = &GameData::alphabetMagnetTaken,
                                                               .item = invMagnet,
                                                               .text = Text::magnetTaken});
    scenes.add(vm2_vm1_closeup_calendar, makeCalendar);
    scenes.add(vm2_vm1_closeup_microwave, makeMicrowave);

    // The id says lab and the maker says workshop, but both belong to this one scene; a search for
    // either word alone misses half of the pair.
    scenes.add(vm2_vm1_lab, makeOldWorkshop);
    scenes.add(vm2_vm1_closeup_toolbox, makeToolBox);
    scenes.add(vm2_vm1_backyard, makeOldBackYard);
    // One of the two pickups with a soundscape. The lambda captures nothing and is handed its
    // scene when called, so it can be written here before that scene exists.
    scenes.add<PickupCloseUp>(vm2_vm1_closeup_buriedbox,
                              Pickup{.background = "vm2_vm1_closeup_buriedbox_bg.jpg",
                                     .emptyPlace = "vm2_vm1_closeup_buriedbox_key.jpg",
                                     .at = {512, 413},
                                     .taken = &GameData::buriedBoxKeyTaken,
                                     .item = invStrangeKey,
                                     .text = Text::strangeKeyTaken,
                                     .soundscape = [](GameScene& scene) { scene.hear(crickets, 0.2); }});
    scenes.add(vm2_vm1_closeup_tree, makeOldTree);

    scenes.add(vm2_vm1_attic, makeOldAttic);
    scenes.add(vm2_vm1_closeup_mirror, makeOldMirror);
    // The trunk takes two scenes: its lock has a maker, and its inside, next but one to it in
    // kind, is described by Pickup data alone.
    scenes.add(vm2_vm1_closeup_trunklock, makeOldTrunkLock);
    scenes.add<PickupCloseUp>(vm2_vm1_closeup_insidetrunk,
                              Pickup{.background = "vm2_vm1_closeup_insidetrunk_bg.jpg",
                                     .emptyPlace = "vm2_vm1_closeup_insidetrunk_weight.jpg",
                                     .at = {486, 433},
                                     .taken = &GameData::scaleWeightTaken,
                                     .item = invScaleWeight,
                                     .text = Text::scaleWeightTaken});
    scenes.add(vm2_vm1_closeup_oilcan, makeOldOilcan);

    scenes.add(vm2_vm1_outsideshed, makeOldOutsideShed);
    scenes.add(vm2_vm1_closeup_nose, makeNoseLock);
    scenes.add(vm2_vm1_insideshed, makeOldInsideShed);
    scenes.add(vm2_vm1_closeup_falconposter, makeFalconPoster);
    scenes.add(vm2_vm1_closeup_vise, makeVise);

    scenes.add(vm2_vm1_kidsroom, makeOldKidsRoom);
    scenes.add(vm2_vm1_closeup_television, makeTelevision);
    // The card under the bed is the joker that CardTable numbers 2. That game is won only when all
    // fourteen states are matched, so cards 1 and 2 have to be paired like the others. The
    // soundscape is given by name here, not as a lambda.
    scenes.add<PickupCloseUp>(vm2_vm1_closeup_underbed, Pickup{.background = "vm2_vm1_closeup_underbed_bg.jpg",
                                                               .emptyPlace = "vm2_vm1_closeup_underbed_card.jpg",
                                                               .at = {465, 490},
                                                               .taken = &GameData::underBedCardTaken,
                                                               .item = invPlayingCard,
                                                               .text = Text::playingCardTaken,
                                                               .soundscape = hearTheSnowAcrossTheRoom});
    scenes.add(vm2_vm1_closeup_corkboard, makeOldCorkboard);

    scenes.add(vm2_vm1_study, makeOldStudy);
    scenes.add<PickupCloseUp>(vm2_vm1_closeup_bookcase, Pickup{.background = "vm2_vm1_closeup_bookcase_bg.jpg",
                                                               .emptyPlace = "vm2_vm1_closeup_bookcase_peppermill.jpg",
                                                               .at = {311, 303},
                                                               .taken = &GameData::pepperMillTaken,
                                                               .item = invPepperMill,
                                                               .text = Text::pepperMillTaken});
    scenes.add(vm2_vm1_closeup_safe, makeSafe);
    // Unlike the inside of the trunk, the inside of the safe is no plain pickup and goes through a
    // maker.
    scenes.add(vm2_vm1_closeup_insidesafe, makeInsideSafe);
    scenes.add(vm2_vm1_closeup_scales, makeScales);
}

} // namespace vellmoor
