#include "folders/BuildFolders.hpp"
#include "support/StandInGame.hpp"

#include <fmt/format.h>

namespace vellmoor {
namespace {

using ScriptTest = StandInGame;

TEST_F(ScriptTest, EveryCheckCanFailAndSaysWhatItFound) {
    const std::pair<std::string, std::string> failures[] = {
        {"# nothing\n\n", "2: expected a command, found an empty script"},
        {"wait 1 # fine\njump", "2: expected a command, found jump"},
        {"tap 1 2 3", "1: expected tap NAME or tap X Y, found tap 1 2 3"},
        {"drag 1 2 3 4 5", "1: expected a Y after the last X, found the end of the line"},
        {"wait soon", "1: expected a whole number from 0 to 86400000, found soon"},
        {"enter vm2_nowhere", "1: expected the name of a scene, found vm2_nowhere"},
        {"give invSpoon", "1: expected the name of an item, found invSpoon"},
        {"set spoonTaken true", "1: expected the name of a slot, found spoonTaken"},
        {"set housePowerPhase 3", "1: expected a value that housePowerPhase can hold, found 3"},
        {"select invTire", "1: expected invTire in the satchel, found it missing"},
        {"tap close", "1: expected close within reach, found only satchel, map, hint, menu, floor"},
        {"expect scene map", "1: expected scene map, found vm2_foyer"},
        {"expect view inventorypop_1", "1: expected view inventorypop_1, found none"},
        {"expect mailboxOpened true", "1: expected mailboxOpened true, found false"},
        {"expect has invTire", "1: expected invTire in the satchel, found it missing"},
        {"expect lacks invBlankJournal", "1: expected invBlankJournal out of the satchel, found it there"},
        {"expect hint 3 done", "1: expected hint 3 done, found pending"},
        {"expect page page1", "1: expected page1 unlocked, found locked"},
        {"expect text 3", "1: expected text 3, found none"},
        {"tap satchel\ntap 480 100\nexpect sound sfx_inv_open",
         "3: expected sound sfx_inv_open, found that it was not started"},
        {"expect loop crickets", "1: expected loop crickets playing, found it off"},
        {"expect loop crickets 0.4", "1: expected loop crickets 0.4, found it off"},
    };
    for (const auto& [script, failure] : failures) EXPECT_EQ(tryScript(script), "script:" + failure);
}

TEST_F(ScriptTest, ALoopIsExpectedAtTheLevelLastAskedForUntilItIsStopped) {
    game().sound.playLoopingSFX("crickets", 0.2);
    // The second request replaces the level of the first, so 0.4 passes below and 0.2 fails
    // although it was once asked for.
    game().sound.playLoopingSFX("crickets", 0.4);
    play("expect loop crickets\n expect loop crickets 0.4");
    // The first row spells out std::pair so that the element type can be deduced; the second can
    // then be a bare braced list.
    for (const auto& [script, failure] :
         {std::pair{"expect loop crickets 0.2", "crickets 0.2, found it playing at 0.4"},
          {"expect loop crickets off", "crickets off, found it playing at 0.4"}})
        EXPECT_EQ(tryScript(script), fmt::format("script:1: expected loop {}", failure));
    // A word that is neither a level nor off is refused as a bad argument, even while the loop is
    // playing.
    EXPECT_EQ(tryScript("expect loop crickets loud"), "script:1: expected a level, or off, found loud");

    game().sound.stopLoopingSFX("crickets");
    play("expect loop crickets off");
}

TEST_F(ScriptTest, AMissingFileOrAStuckLockIsAFailure) {
    // The sound is asked for one second into the wait, so the failure is charged to the wait that
    // was running, with no expect line involved.
    stagehand().currentScene()->after(1s, [this] { game().sound.playSFX("missing_bell"); });
    EXPECT_EQ(tryScript("wait 2000"), "script:1: expected missing_bell.wav, found no such file");

    // The hold needs a name: a temporary would be released at the end of the statement, and settle
    // would find the game free.
    const Hold stuck = game().engine.busy.hold();
    EXPECT_EQ(tryScript("settle"),
              "script:1: expected busy to stay free, found vm2_foyer with busy at 1 after a minute");
}

TEST_F(ScriptTest, AStoryChangeSavedAfterItsTouchFailsWithWhereItWasSaved) {
    Scene& scene = *stagehand().currentScene();
    SavedGame& saved = game().saved;
    // One way to save after the touch is over. The plant function starts it and returns its timer
    // so that the loop can cancel it; the other two fields are the parts of the message that
    // differ.
    struct LateSave {
        std::function<Timer()> plant;
        std::string_view what;
        int scriptLine; ///< A frame callback runs in the step of the tap.
    };
    // The message names the source line of the save, so the three lambdas below must stay on
    // consecutive lines directly under this one, in the order of the rows of lateSaves. Even a
    // comment or blank line among them breaks the sum: row 0 is expected on the next line, row 2
    // two lines after that.
    const std::uint_least32_t firstSave = SavedAt::current().line() + 1;
    const auto saveSlots = [&] { saved.saveGameData(); };
    const auto finishStep = [&] { saved.markHintDone(Hint{2}); };
    const auto saveSatchel = [&] { saved.saveInventory(); };
    const LateSave lateSaves[] = {
        {[&] { return scene.animate(scene, 100ms).then(saveSlots); },
         "gamedata.txt saved from an animation's completion", 2},
        {[&] { return scene.after(100ms, finishStep); }, "removedhints.txt saved from a timer", 2},
        {[&] { return scene.eachFrame(saveSatchel); }, "inventory.txt saved from a frame callback", 1},
    };
    Rectangle& button = scene.hotspot("button", sceneCentre, {100, 100});
    Timer planted;
    for (std::uint_least32_t row = 0; const LateSave& late : lateSaves) {
        // The handler refers to this round's row, so it must be replaced before the button is
        // tapped after the round; the next round and the code below the loop both do so.
        button.onTap([&] { planted = late.plant(); });
        EXPECT_EQ(tryScript("tap button\nwait 200"),
                  fmt::format("script:{}: expected each step saved whole in its touch, found {} at "
                              "tests/playtest/ScriptTest.cpp:{}",
                              late.scriptLine, late.what, firstSave + row++));
        // Without this the frame callback of the last row would go on saving and fail the plays
        // below.
        planted.cancel();
    }

    // The same saves in the touch itself, or marked as following their show, are the step.
    button.onTap([&] { saved.saveGameData(); });
    play("tap button\nwait 200");
    button.onTap([&] {
        scene.animate(scene, 100ms).then([&] {
            // The hold lasts to the end of the completion, so it covers the save. Without it this
            // would be the first row of lateSaves again.
            const Hold onPurpose = game().savingAfterShow.hold();
            saved.saveGameData();
        });
    });
    play("tap button\nwait 200");
}

TEST_F(ScriptTest, AHoldOnATimerThatRepeatsForEverStopsThePlay) {
    Scene& scene = *stagehand().currentScene();
    // Busy would be held by a timer that has no last call, so it could not come free. The tap
    // itself is expected to fail, without a settle.
    scene.hotspot("button", sceneCentre, {100, 100}).onTap([&] { scene.every(1s, [] {}).holdingBusy(); });
    EXPECT_THAT(tryScript("tap button"),
                testing::Optional(testing::StartsWith("script:1: expected the game to play on, found a hold on a "
                                                      "timer or a listener that is called for ever")));
}

TEST_F(ScriptTest, ATapByNameFindsTheCornerThatIsNotCovered) {
    Scene& scene = *stagehand().currentScene();
    int taps = 0;
    scene.hotspot("drawer", sceneCentre, {200, 200}).onTap([&] { ++taps; });
    // Shifted by 10 each way, the cloth leaves a strip 10 wide along two sides of the drawer. The
    // drawer's middle is covered, so a tap there would miss it.
    Rectangle& cloth = scene.hotspot("cloth", sceneCentre + Vec2(10, 10), {200, 200});
    cloth.onTap([] {});
    play("tap drawer");
    EXPECT_EQ(taps, 1);

    // Grown about its centre, the cloth now reaches 140 or more from the middle of the drawer,
    // which reaches only 100, so no part is left to tap.
    cloth.size = {300, 300};
    EXPECT_NE(tryScript("tap drawer"), std::nullopt);
    cloth.passesTouch();
    play("tap drawer");
    EXPECT_EQ(taps, 2);
}

TEST_F(ScriptTest, ADragPassesThroughItsPointsInSmallSteps) {
    Scene& scene = *stagehand().currentScene();
    std::vector<Vec2> trail;
    scene.hotspot("slider", sceneCentre, sceneArea).onTouch([&](const Touch& touch) {
        // The script's points are scene coordinates, so the touch is converted before it is
        // compared; the small tolerance below allows for rounding.
        trail.push_back(scene.toLocal(touch.position));
        return true;
    });
    play("drag 400 300 440 300 440 260");
    // One touch for the press, ten for each leg of 40 and one for the release make 22. The corner
    // is therefore at index 10, and the release repeats the last point.
    ASSERT_EQ(trail.size(), 22u);
    EXPECT_LT((trail[10] - Vec2(440, 300)).length(), 1e-6);
    EXPECT_LT((trail.back() - Vec2(440, 260)).length(), 1e-6);
}

TEST_F(ScriptTest, AFlickMovesStraightToEachOfItsPoints) {
    Scene& scene = *stagehand().currentScene();
    std::vector<Vec2> trail;
    scene.hotspot("slider", sceneCentre, sceneArea).onTouch([&](const Touch& touch) {
        trail.push_back(scene.toLocal(touch.position));
        return true;
    });
    play("flick 400 300 440 300 440 260");
    // Press, one move to each of the two further points, release: no steps in between, unlike a
    // drag.
    ASSERT_EQ(trail.size(), 4u);
    EXPECT_LT((trail[1] - Vec2(440, 300)).length(), 1e-6);
    EXPECT_LT((trail[2] - Vec2(440, 260)).length(), 1e-6);
}

TEST_F(ScriptTest, WhatIsArrangedSurvivesAKillAndEnterBuildsTheSceneAgain) {
    play("set falcon2Turns 7\n give invTire\n launch\n expect scene tolk\n expect falcon2Turns 7\n expect has invTire");
    play("enter inventorypop_3\n expect scene vm2_foyer\n expect view inventorypop_3\n expect busy false");
    // Cleared so that only a cleanUp caused by the next enter can satisfy the check. The foyer is
    // already the current scene, and must be torn down all the same.
    log.clear();
    play("enter vm2_foyer\n expect view none");
    EXPECT_THAT(log, testing::Contains("vm2_foyer: cleanUp"));
}

TEST_F(ScriptTest, ResumeTapsThroughScreensThatAreSlowToListen) {
    /// Leads on when its button is tapped, but not in its first two seconds.
    struct SlowScreen : Scene {
        SlowScreen(Game& game, const char* button, SceneId next) : Scene(game.engine) {
            // The button exists and can be tapped from the start, but its first handler does
            // nothing, so a player that taps once and moves on gets stuck. The timer later swaps
            // in the handler that leaves.
            Node& area = hotspot(button, sceneCentre, {100, 100}).onTap([] {});
            after(2s, [&game, &area, next] { area.onTap([&game, next] { game.stagehand.leaveFor(next, fade); }); });
        }
    };
    SceneCatalogue scenes;
    using enum SceneId;
    scenes.add<SlowScreen>(tolk, "skip", title);
    scenes.add<SlowScreen>(title, "skip", mainmenu);
    scenes.add<SlowScreen>(mainmenu, "continue", vm2_foyer);
    // The foyer's door leads back to the start, so resume() must stop here and not tap on.
    scenes.add<SlowScreen>(vm2_foyer, "door", tolk);

    Player returning(machine, saves, sourceFolder(), scenes);
    returning.resume();
    EXPECT_EQ(returning.game().stagehand.currentScene()->children().front()->name, "door");

    saves.files.clear();
    EXPECT_THROW(returning.resume(), PlayError);
}

} // namespace
} // namespace vellmoor
