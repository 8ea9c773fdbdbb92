/*
 * Registers five close-ups that share one scene class, PickupCloseUp, and are told apart by a
 * Pickup record. The record carries the pictures, the spot, the saved flag, the item and its text,
 * and in four cases a function that starts the sounds. That function is handed the scene and calls
 * hear on it. Three such functions are local, and the fourth is shared through BackSounds.hpp.
 * addBackScenes calls addBackPickups while it fills the catalogue.
 */
#include "scenes/back/BackSounds.hpp"
#include "scenes/common/PickupCloseUp.hpp"

namespace vellmoor {
namespace {

void hearTheTreehouse(GameScene& scene) { scene.hear(crickets, 0.2); }

void hearLabOne(GameScene& scene) {
    // The story decides at the moment this runs. With alarmClockGivenToGrandpa true and
    // newFuseFitted false, labAwaitsFuse is true and no hum starts; before the clock is given, or
    // once the fuse is in, the hum plays at 0.3.
    if (!labAwaitsFuse(scene.gameData)) scene.hear(labHum, 0.3);
}

void hearLabTwo(GameScene& scene) { scene.hear(labTwoHum, 0.2); }

} // namespace

void addBackPickups(SceneCatalogue& scenes) {
    using enum SceneId;
    // The taken field is a pointer to member: it names a flag without needing a GameData at hand,
    // so the record can be written with no game state. The designators must keep the order in
    // which Pickup declares its fields, or the code will not compile.
    scenes.add<PickupCloseUp>(vm2_closeup_bowlingball, Pickup{.background = "vm2_closeup_bowlingball_bg.jpg",
                                                              .emptyPlace = "vm2_closeup_bowlingball_ball.jpg",
                                                              .at = {541, 301},
                                                              .taken = &GameData::bowlingBallTaken,
                                                              .item = invBowlingBall,
                                                              .text = Text::bowlingBallTaken,
                                                              .soundscape = hearTheTreeCloseBy});
    scenes.add<PickupCloseUp>(vm2_closeup_divingmask, Pickup{.background = "vm2_closeup_divingmask_bg.jpg",
                                                             .emptyPlace = "vm2_closeup_divingmask.jpg",
                                                             .at = {445, 414},
                                                             .taken = &GameData::divingMaskTaken,
                                                             .item = invDivingMask,
                                                             .text = Text::divingMaskTaken,
                                                             .soundscape = hearTheTreehouse});
    scenes.add<PickupCloseUp>(vm2_closeup_taperecorder, Pickup{.background = "vm2_closeup_taperecorder_bg.jpg",
                                                               .emptyPlace = "vm2_closeup_taperecorder_recorder.jpg",
                                                               .at = sceneCentre,
                                                               .taken = &GameData::tapeRecorderTaken,
                                                               .item = invTapeRecorder,
                                                               .text = Text::tapeRecorderTaken,
                                                               .soundscape = hearLabOne});
    scenes.add<PickupCloseUp>(vm2_closeup_tweezers, Pickup{.background = "vm2_closeup_tweezers_bg.jpg",
                                                           .emptyPlace = "vm2_closeup_tweezers_tweezers.jpg",
                                                           .at = {512, 347},
                                                           .taken = &GameData::tweezersTaken,
                                                           .item = invTweezers,
                                                           .text = Text::tweezersTaken,
                                                           .soundscape = hearLabTwo});
    // No soundscape is named here, so that field keeps the default Pickup gives it.
    scenes.add<PickupCloseUp>(vm2_closeup_trophybox, Pickup{.background = "vm2_closeup_trophybox_bg.jpg",
                                                            .emptyPlace = "vm2_closeup_trophybox_trophy.jpg",
                                                            .at = {552, 321},
                                                            .taken = &GameData::brokenTrophyTaken,
                                                            .item = invBrokenTrophy,
                                                            .text = Text::brokenTrophyTaken});
}

} // namespace vellmoor
