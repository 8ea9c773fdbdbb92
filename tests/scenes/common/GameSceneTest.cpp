#include "scenes/common/GameScene.hpp"
#include "support/StandInGame.hpp"

#include <fmt/format.h>

namespace vellmoor {
namespace {

using GameSceneTest = StandInGame;

/// A drive whose first visit is a show, as the opening car's headlights are.
struct FirstVisit : GameScene {
    explicit FirstVisit(Game& game) : GameScene(game) {
        if (firstTime(gameData.introCarArrivalShown)) holdBusyFor(500ms);
    }
};

/// The foyer's stand-in, with a drive beyond it that a cut-scene's timer leads to.
struct ArrivalTest : StandInGame {
    static SceneCatalogue drive() {
        SceneCatalogue scenes;
        scenes.add<FirstVisit>(SceneId::vm2_frontyard1);
        return scenes;
    }
    ArrivalTest() : StandInGame(drive()) {}
};

TEST_F(GameSceneTest, AChangeThatATimerSavesIsFoundAtTheScenesOwnLineUnlessItIsMarked) {
    GameScene scene(game());
    GameData& story = scene.gameData;
    // SavedAt::current() gives this very line, and the table's first row stands two below it. Each
    // change must stay on a single line, with no gap between rows, for firstChange + row to match
    // the line reported.
    const std::uint_least32_t firstChange = SavedAt::current().line() + 2;
    const std::pair<Director::Action, SaveFile> changes[] = {
        {[&] { scene.remember(story.mailboxOpened); }, SaveFile::gameData},
        {[&] { scene.takeItem(story.cueBallTaken, invCueBall, std::nullopt); }, SaveFile::gameData},
        {[&] { scene.updateInventory(invCueBall, removeAndKeep); }, SaveFile::inventory},
        {[&] { scene.markHintDone(Hint{3}); }, SaveFile::removedHints},
        {[&] { scene.hud.takeNote(JournalPage::page2); }, SaveFile::journalPages},
    };
    for (std::uint_least32_t row = 0; const auto& [change, file] : changes) {
        scene.after(0ms, change);
        EXPECT_EQ(tryScript("wait 20"), fmt::format("script:1: expected each step saved whole in its touch, found {} "
                                                    "saved from a timer at tests/scenes/common/GameSceneTest.cpp:{}",
                                                    fileName(file), firstChange + row++));
    }

    // Wrapped in onceShown, the same kind of save from a timer passes, and the script goes on to
    // see the flag set.
    scene.after(0ms, scene.onceShown([&] { scene.remember(story.mailerPosted); }));
    play("wait 20\nexpect mailerPosted true");
}

TEST_F(ArrivalTest, WhatASceneSavesAsItIsBuiltIsItsArrivalsOwnStepWhateverCalledForIt) {
    // A timer starts the move, yet the save in FirstVisit's constructor must not be reported as
    // the timer's. The script's 200 ms outlast the timer's 100.
    stagehand().currentScene()->after(100ms, [this] { stagehand().leaveFor(SceneId::vm2_frontyard1, fade); });
    play("wait 200\nexpect scene vm2_frontyard1\nexpect introCarArrivalShown true\nsettle");
}

} // namespace
} // namespace vellmoor
