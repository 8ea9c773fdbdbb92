/*
 * Registers the upper floor's scenes, pairing each scene id with what builds it. Most ids get a
 * maker function, while the simple pickups share the PickupCloseUp class and differ in the data
 * handed to it. The ids registered here are the ones the scenes pass to calls such as leave,
 * zoomIn and exit.
 */
#include "scenes/upper/UpperScenes.hpp"

#include "scenes/common/GameScene.hpp"
#include "scenes/common/PickupCloseUp.hpp"
#include "scenes/upper/StudyHum.hpp"

namespace vellmoor {

// SceneMaker is a function type, so these lines declare functions and create no variables. The
// definitions stand beside their scene classes, as makeBalcony does, and a name that matches no
// definition shows up when linking, not when compiling.
SceneMaker makeLanding;
SceneMaker makeLandingVent;
SceneMaker makeJugglingSeal;
SceneMaker makeKidsRoom;
SceneMaker makeComicBook;
SceneMaker makeLockedDollHouse;
SceneMaker makeOpenDollHouse;
SceneMaker makeShelfPhoto;
SceneMaker makeToyShelf;
SceneMaker makeStudy;
SceneMaker makeMonitorDoorClosed;
SceneMaker makeMonitorDoorOpen;
SceneMaker makeWallpaper;
SceneMaker makeBalcony;
SceneMaker makeBrassHandle;
SceneMaker makeClothesline;
SceneMaker makeSongbird;
SceneMaker makeMasterBedroom;
SceneMaker makeMattress;
SceneMaker makeShellGame;
SceneMaker makeWalkInCloset;
SceneMaker makeBowlingShoes;
SceneMaker makeGlowTiles;
SceneMaker makeBathroom;
SceneMaker makeMedicineCabinet;
SceneMaker makeToothbrushHolder;

void addUpperScenes(SceneCatalogue& scenes) {
    using enum SceneId;
    // The makers all have the same type, so an id paired with the wrong one still compiles and
    // opens the wrong scene.
    scenes.add(vm2_landing, makeLanding);
    scenes.add(vm2_closeup_vent2, makeLandingVent);
    scenes.add(vm2_closeup_jugglingseal, makeJugglingSeal);
    scenes.add(vm2_kidsroom, makeKidsRoom);
    scenes.add(vm2_closeup_comicbook, makeComicBook);
    scenes.add(vm2_closeup_dollshouse1, makeLockedDollHouse);
    scenes.add(vm2_closeup_dollshouse2, makeOpenDollHouse);
    scenes.add(vm2_closeup_shelfphoto, makeShelfPhoto);
    scenes.add(vm2_closeup_toyshelf, makeToyShelf);
    // The taken field is a pointer to a member of GameData, which lets one class work with a
    // different saved flag for each pickup.
    scenes.add<PickupCloseUp>(vm2_closeup_toyshovel, Pickup{.background = "vm2_closeup_toyshovel_bg.jpg",
                                                            .emptyPlace = "vm2_closeup_toyshovel_shovel.jpg",
                                                            .at = {501, 359},
                                                            .taken = &GameData::toyShovelTaken,
                                                            .item = invToyShovel,
                                                            .text = Text::toyShovelTaken});
    scenes.add(vm2_study, makeStudy);
    scenes.add(vm2_closeup_monitor_doorclosed, makeMonitorDoorClosed);
    scenes.add(vm2_closeup_monitor_dooropen, makeMonitorDoorOpen);
    // This pickup lies in the study, so it also passes hearTheStudy, which adds the monitor's soft
    // hum while the house has power.
    scenes.add<PickupCloseUp>(vm2_closeup_polaroid, Pickup{.background = "vm2_closeup_polaroid_bg.jpg",
                                                           .emptyPlace = "vm2_closeup_polaroid_camera.jpg",
                                                           .at = {517, 286},
                                                           .taken = &GameData::instantCameraTaken,
                                                           .item = invInstantCameraWithFlash,
                                                           .text = Text::instantCameraTaken,
                                                           .soundscape = hearTheStudy});
    scenes.add(vm2_closeup_wallpaper, makeWallpaper);
    // The brass handle and clothesline close-ups return to this id when their work is done, and
    // the balcony's constructor reads the flags they set to choose its pictures and hotspots.
    scenes.add(vm2_balcony, makeBalcony);
    scenes.add(vm2_closeup_brasshandle, makeBrassHandle);
    scenes.add(vm2_closeup_clothesline, makeClothesline);
    scenes.add(vm2_closeup_songbird, makeSongbird);
    scenes.add(vm2_masterbedroom, makeMasterBedroom);
    scenes.add(vm2_closeup_mattress, makeMattress);
    scenes.add(vm2_closeup_shellgame, makeShellGame);
    scenes.add(vm2_walkincloset, makeWalkInCloset);
    scenes.add(vm2_closeup_bowlingshoes, makeBowlingShoes);
    scenes.add(vm2_closeup_dayglo, makeGlowTiles);
    scenes.add(vm2_bathroom, makeBathroom);
    scenes.add(vm2_closeup_medicinecabinet, makeMedicineCabinet);
    scenes.add(vm2_closeup_toothbrushholder, makeToothbrushHolder);
    // The bathroom leads here once the tub is raised and while tubNookWrenchTaken is unset. The
    // same flag hides the wrench in the bathroom, so both scenes must keep using it.
    scenes.add<PickupCloseUp>(vm2_closeup_tubnook, Pickup{.background = "vm2_closeup_tubnook_bg.jpg",
                                                          .emptyPlace = "vm2_closeup_tubnook_wrench.jpg",
                                                          .at = {449, 322},
                                                          .taken = &GameData::tubNookWrenchTaken,
                                                          .item = invWrench,
                                                          .text = Text::wrenchTaken});
}

} // namespace vellmoor
