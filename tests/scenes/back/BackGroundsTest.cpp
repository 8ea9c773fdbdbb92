#include "platform/Headless.hpp"
#include "playtest/Player.hpp"
#include "runtime/MemoryFolder.hpp"
#include "scenes/Catalogue.hpp"
#include "scenes/back/BackScenes.hpp"

#include <gtest/gtest.h>

namespace vellmoor {
namespace {

using Slot = bool GameData::*;

/// The story of the back grounds in three stages: nothing done; every task begun, so that each entry show plays and
/// each half-way picture is shown; and everything done.
struct Stage {
    const char* name;
    int storyPhase;
    std::vector<Slot> begun;
};

const Stage stages[]{
    {"a new game", 1, {}},
    {"every task begun",
     2,
     {&GameData::grandpaFirstTalkSeen,  &GameData::blenderGivenToGrandpa,   &GameData::treeLeavesBlownAway,
      &GameData::generatorFueled,       &GameData::generatorPullStringTied, &GameData::generatorRunning,
      &GameData::woodenWheelLockSolved, &GameData::projectorFilmLoaded,     &GameData::portholeGlassCut,
      &GameData::woodGlassPuzzleSolved, &GameData::balloonsTiedToDamGate,   &GameData::bowlerStatueHasBall,
      &GameData::stormCellarUnlocked,   &GameData::flytrapToothpickPropped, &GameData::dustyShelfDusted,
      &GameData::potatoBatteryFitted,   &GameData::shrinkRayPowerOn,        &GameData::windowPuzzlePieceTaken,
      &GameData::windowJackPlaced,      &GameData::labDoorUnlocked,         &GameData::holeInOneMade}},
    {"everything done", 3, {&GameData::grandpaChairMoved,     &GameData::alarmClockGivenToGrandpa,
                            &GameData::newFuseFitted,         &GameData::libraryRobotOff,
                            &GameData::atticLaserBeamOn,      &GameData::grandpaLab2TalkSeen,
                            &GameData::grandpaLaserTalkSeen,  &GameData::tweezersTaken,
                            &GameData::tapeRecorderTaken,     &GameData::sulfuricAcidTaken,
                            &GameData::bowlingBallTaken,      &GameData::golfPutterTaken,
                            &GameData::divingMaskTaken,       &GameData::fridgeBulbTaken,
                            &GameData::mooseAntlerTaken,      &GameData::pondStoneRetrieved,
                            &GameData::shipWheelTaken,        &GameData::bowlerStatueBowled,
                            &GameData::oldCoin1Taken,         &GameData::handkerchiefRopeTied,
                            &GameData::patioDoorOpened,       &GameData::downspoutRepaired,
                            &GameData::dryGardenBlenderTaken, &GameData::wetGardenPotatoTaken,
                            &GameData::flytrapTileTaken,      &GameData::clotheslineReeledIn,
                            &GameData::brokenTrophyTaken,     &GameData::filmReelTaken,
                            &GameData::shrunkenKeyTaken,      &GameData::cellarTireTaken,
                            &GameData::studyWindowJackedOpen}},
};

std::vector<std::string> backScenes() {
    SceneCatalogue catalogue;
    addBackScenes(catalogue);
    return catalogue.names();
}

// Each scene is entered and left to play out whatever it starts, so that the pictures and sounds of its shows are
// asked for too. The player fails on the first one that is not there.
TEST(BackGrounds, EverySceneBuildsLitAndDarkAtEveryStageWithNothingMissing) {
    Headless machine{VELLMOOR_ASSETS_DIR, Device{}};
    MemoryFolder saves;
    Player player{machine.platform(), saves, VELLMOOR_ASSETS_DIR, allScenes()};
    for (const Stage& stage : stages) {
        player.arrange([&](Game& game) {
            for (const Slot slot : stage.begun) game.saved.gameData.*slot = true;
            game.saved.userSettings.storyPhase = stage.storyPhase;
        });
        for (const int power : {1, 2})
            for (const std::string& scene : backScenes()) {
                player.arrange([&](Game& game) { game.saved.gameData.housePowerPhase = power; });
                try {
                    player.enter(scene);
                    player.settle();
                } catch (const PlayError& error) {
                    ADD_FAILURE() << scene << " in " << stage.name << (power == 1 ? ", lit: " : ", dark: ")
                                  << error.what();
                }
            }
    }
}

} // namespace
} // namespace vellmoor
