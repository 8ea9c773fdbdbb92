#include "folders/BuildFolders.hpp"
#include "platform/Headless.hpp"
#include "playtest/Player.hpp"
#include "runtime/MemoryFolder.hpp"
#include "scenes/Catalogue.hpp"
#include "scenes/back/BackScenes.hpp"
#include "support/AreaPlayer.hpp"
#include "support/FakePlatform.hpp"
#include "support/UnbuiltRoom.hpp"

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

// Each scene is entered and left to play out whatever it starts, so that the pictures and sounds of its shows are
// asked for too. The player fails on the first one that is not there.
TEST(BackGrounds, EverySceneBuildsLitAndDarkAtEveryStageWithNothingMissing) {
    Headless machine{assetsFolder(), Device{}};
    MemoryFolder saves;
    Player player{machine.platform(), saves, assetsFolder(), allScenes()};
    for (const Stage& stage : stages) {
        player.arrange([&](Game& game) {
            for (const Slot slot : stage.begun) game.saved.gameData.*slot = true;
            game.saved.userSettings.storyPhase = stage.storyPhase;
        });
        for (const int power : {1, 2})
            for (const std::string& scene : sceneNames(addBackScenes)) {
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

/// The loops that sound now, each at its level.
std::map<std::string, double> loopsHeard(Game& game, const FakePlatform& machine) {
    std::map<std::string, double> heard;
    for (const auto& [channel, sound] : machine.playing)
        if (game.engine.audio.isPlaying(channel)) heard[sound] = machine.volumes.at(channel);
    return heard;
}

TEST(BackGrounds, EachPlaceSoundsAsItDeclaresAndAWayThatIsRefusedSilencesNothing) {
    FakePlatform machine;
    MemoryFolder saves;
    SceneCatalogue scenes = allScenes();
    const SceneId refused = unbuiltRoom(scenes);
    Player player{machine, saves, sourceFolder(), scenes};
    player.arrange([](Game& game) {
        game.saved.gameData.patioDoorOpened = true;
        game.saved.gameData.woodenWheelLockSolved = true; // The lamp on the lawn is still.
    });
    const auto heard = [&] {
        player.settle();
        player.wait(1000ms); // The longest fade.
        return loopsHeard(player.game(), machine);
    };
    using Loops = std::map<std::string, double>;
    const Loops onThePatio{
        {"vm2_sfx_crickets.wav", 0.5}, {"vm2_sfx_frogs.wav", 0.2}, {"vm2_sfx_downspout_dripping.wav", 0.2}};

    player.enter("vm2_patio");
    EXPECT_EQ(heard(), onThePatio);
    testing::internal::CaptureStderr();
    // A way to a scene that is not built yet is refused.
    player.game().stagehand.leaveFor(refused, fade);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(heard(), onThePatio);

    // The map lies over the patio, whose shared loops go on; the dripping downspout is the patio's own.
    player.tap("satchel");
    player.wait(300ms);
    player.tap("map");
    EXPECT_EQ(heard(), (Loops{{"vm2_sfx_crickets.wav", 0.5}, {"vm2_sfx_frogs.wav", 0.2}}));
    player.tap("close");
    EXPECT_EQ(heard(), onThePatio);

    player.tap("wayBack");
    EXPECT_EQ(heard(), (Loops{{"vm2_sfx_crickets.wav", 0.6}}));
    EXPECT_EQ(std::ranges::count(machine.started, "vm2_sfx_crickets.wav"), 1);
}

} // namespace
} // namespace vellmoor
