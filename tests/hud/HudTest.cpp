/*
 * Plays the controls over the scenes as a player would: short scripts passed to play tap, wait and
 * check, while direct calls on hud() and stagehand() set up states that taps would reach slowly.
 * Clean-ups, page turns and touches gather in the shared log in order, so comparing it whole shows
 * both what happened and that nothing else did. The waits place a tap before, during or after a
 * transition; changing one may change which case a test covers.
 */
#include "support/StandInGame.hpp"

namespace vellmoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using HudTest = StandInGame;

TEST_F(HudTest, TheToolsWorkOnlyOutOfTheOpenSatchelAndCloseBackToTheRoom) {
    for (const auto& [button, scene] : {std::pair<std::string, std::string>{"map", "map"}, {"hint", "hints"}}) {
        // With the satchel shut the tap must do nothing. Only the second one, 300 ms after the
        // satchel is opened, reaches the tool.
        play("tap " + button + "\n expect scene vm2_foyer");
        play("tap satchel\n expect sound sfx_inv_open\n wait 300\n tap " + button + "\n expect scene " + scene);
        play("settle");
        EXPECT_FALSE(canTap("satchel") || canTap("menu"));
        play("tap close\n settle\n expect scene vm2_foyer");
    }
    // Two entries a round, one for the room left behind and one for the tool closed again; the tap
    // at the shut satchel adds none.
    EXPECT_THAT(log, ElementsAre("vm2_foyer: cleanUp", "map: cleanUp", "vm2_foyer: cleanUp", "hints: cleanUp"));

    play("set hint 120 done\n tap satchel\n wait 300\n tap hint\n expect scene vm2_foyer");
}

TEST_F(HudTest, AControlKeepsTheWholeTouchFromWhatLiesBeneath) {
    // A finger that rests and wanders a little before it lifts, while the control may already be moving away.
    const auto hold = [this](std::string_view control) {
        // Found once, before the press: the finger keeps to this spot though the control may slide
        // away under it. A failed ASSERT leaves only this lambda, and the test goes on with the
        // next control.
        const auto point = pointReaching(game().engine, control);
        ASSERT_TRUE(point) << control;
        game().engine.press(*point);
        player.wait(100ms);
        game().engine.move(*point + Vec2(3, 2));
        player.wait(150ms);
        game().engine.lift(*point + Vec2(3, 2));
        player.wait(100ms);
        player.settle();
    };
    play("give invOldCoin2\n give invStickerAlbum\n set page page2\n set page page4");
    // The order is a walk in which each control is within reach once the one before has done its
    // work. The journal opens at the page found last, page4, so previous has to come before next.
    for (const char* control :
         {"satchel", "invOldCoin2", "invOldCoin2", "map", "close", "satchel", "hint", "close", "satchel",
          "invStickerAlbum", "close", "satchel", "invBlankJournal", "previous", "next", "close"})
        hold(control);
    player.enter("vm2_closeup_gnome");
    hud().updateInventory(invGardenGnome);
    hud().superItemTutorialIsActive = true;
    player.wait(200ms);
    hud().doSuperItemTutuorial();
    player.wait(1s);
    hold("tutorial");
    // Lowered by hand, for with the tutorial on the satchel would lead into the gnome's view
    // instead of working as usual for the last three holds.
    hud().superItemTutorialIsActive = false;
    hold("satchel");
    hold("back");
    hold("menu");
    EXPECT_EQ(std::ranges::count_if(log, [](const std::string& event) { return event.ends_with(": touch"); }), 0)
        << testing::PrintToString(log);
    play("expect scene mainmenu");
}

TEST_F(HudTest, AControlOnItsWayInDoesNothing) {
    hud().changeHUDfromGameToMenu();
    player.wait(1s);
    hud().changeHUDtoGame();
    play("wait 500\n tap menu\n expect scene vm2_foyer\n settle");

    stagehand().changeScene(SceneId::vm2_closeup_gnome);
    // The same tap is ignored 400 ms into the change and obeyed 800 ms in, so it is the control's
    // arrival that counts.
    play("wait 400\n tap back\n expect scene vm2_closeup_gnome\n wait 400\n tap back\n expect scene vm2_foyer");
}

TEST_F(HudTest, TheLastModeAskedForWins) {
    hud().changeHUDfromGameToMap();
    hud().changeHUDtoGame();
    hud().changeHUDfromGameToMenu();
    player.wait(1s);
    for (const char* button : {"satchel", "map", "hint", "menu", "close"}) EXPECT_FALSE(canTap(button)) << button;
}

TEST_F(HudTest, TheJournalTurnsThroughItsPagesInTheOrderTheyWereFound) {
    play("select invBlankJournal\n expect selected invBlankJournal\n select invBlankJournal\n expect selected none");
    play("set page page4\n set page page2\n select invBlankJournal\n expect scene journal_page2\n settle");
    log.clear();
    // The journal opens on page2, found last. Next has nowhere to go, the first previous turns to
    // page4, the second is at the start, and the last next returns: four taps, two entries.
    play("tap next\n tap previous\n tap previous\n tap next");
    EXPECT_THAT(log, ElementsAre("journal_page2: back to page4", "journal_page2: forward to page2"));
}

TEST_F(HudTest, TheXLeavesTheInstructionsForTheMenuAndTheLastScreenForTheCredits) {
    player.enter("instructions_page7");
    hud().isInstructions = true;
    hud().currentInstructionsPage = 7;
    hud().changeHUDfromGameToJournal();
    play("wait 700\n tap next\n settle\n tap next\n expect scene instructions_page8\n tap close\n expect scene "
         "mainmenu");

    hud().isOtherGames2 = true;
    hud().changeHUDfromGameToMap();
    play("settle\n tap close\n expect scene credits2");
    EXPECT_FALSE(hud().isInstructions || hud().isOtherGames2);
}

TEST_F(HudTest, ASecondTapOnTheLeavingXSparesTheScene) {
    // The lock is already free at 400 ms, so it cannot be what holds back the second tap; a single
    // clean-up shows that the scene was spared.
    play("give invStickerAlbum\n select invStickerAlbum\n settle\n tap close\n wait 400\n expect busy false\n tap "
         "close");
    EXPECT_THAT(log, ElementsAre("inventorypop_3: cleanUp"));
}

TEST_F(HudTest, TheMenuButtonOverAViewGetsThroughWhateverHoldsTheLock) {
    play("give invStickerAlbum\n select invStickerAlbum\n settle\n tap menu\n wait 416\n expect busy true");
    // Taken at 416 ms for 2 s more: 1900 ms later the change still waits, and at 2000 ms it has
    // gone through.
    game().engine.director.after(2s, [] {}).holdingBusy();
    play("wait 1900\n expect scene vm2_foyer\n wait 100\n expect scene mainmenu");
    EXPECT_THAT(log, ElementsAre("inventorypop_3: cleanUp", "vm2_foyer: cleanUp"));
}

TEST_F(HudTest, TheMenuButtonStopsEveryLoopSoThatEachCanStartAgain) {
    game().sound.playLoopingSFX("crickets");
    game().sound.playLoopingSFX("generator");
    game().sound.playAmbientSFX(sfxAmbientBirds, 1, 2s, 2s);
    play("tap menu\n wait 2500");
    EXPECT_FALSE(game().engine.audio.isPlaying(3) || game().engine.audio.isPlaying(4));

    game().sound.playLoopingSFX("crickets");
    EXPECT_THAT(machine.started, ElementsAre("crickets.wav", "generator.wav", "sfx_button.wav", "crickets.wav"));
}

TEST_F(HudTest, AMenuThatIsRefusedStopsNothingAndTakesNoControlAway) {
    // The stand-in menu leaves the controls out, and a change to the scene on show is refused.
    play("enter mainmenu");
    game().sound.playLoopingSFX("crickets");
    play("tap menu\n wait 2500\n expect scene mainmenu\n expect loop crickets");
    EXPECT_TRUE(canTap("menu") && canTap("satchel"));

    // Over a view, the controls have gone before the change is asked for, and come back.
    play("give invStickerAlbum\n select invStickerAlbum\n settle\n tap menu\n settle\n expect view none\n expect loop "
         "crickets");
    EXPECT_TRUE(canTap("menu") && canTap("satchel"));
}

TEST_F(HudTest, WrongItemsAreNamedAndAnsweredInTurn) {
    play("give invOldCoin2\n select invOldCoin2");
    // Three answers in turn, so the fourth wrong item starts again at the first.
    for (const char* answer : {"The old coin seems to have no effect.", "The old coin won’t work here.",
                               "Maybe you need to try something else.", "The old coin seems"}) {
        hud().popWrongItemText();
        EXPECT_TRUE(labelSaying(answer)) << answer;
    }
}

TEST_F(HudTest, ATextLivesByItsOwnClock) {
    const auto showsAfter = [this](Duration time) {
        player.wait(time);
        return labelSaying("Maybe") != nullptr;
    };
    hud().popText(Text::itemWontWork);
    player.wait(4500ms); // Half faded.
    hud().popText(Text::trySomethingElse);
    // The second text came at 4.5 s and must last its own 5 s: it still shows after 4.9 s and is
    // gone at 5 s, whatever the end of the first one does.
    EXPECT_TRUE(showsAfter(4900ms));
    EXPECT_FALSE(showsAfter(100ms));

    hud().popText(Text::trySomethingElse, {.fadeIn = true, .delay = 2s, .hold = true});
    EXPECT_FALSE(showsAfter(1900ms));
    EXPECT_TRUE(showsAfter(60s));
    hud().releaseText();
    EXPECT_FALSE(showsAfter(500ms));

    hud().popText(Text::trySomethingElse, {.hold = true});
    stagehand().changeScene(SceneId::map, fade);
    EXPECT_FALSE(showsAfter(0ms));
}

TEST_F(HudTest, AGameThatCannotBeSavedSaysSoOnceAndWherePlayingOn) {
    testing::internal::CaptureStderr();
    saves.files.clear();
    saves.injectFault(MemoryFolder::Fault::readOnly, 0);
    play("launch\n wait 1000"); // A first start, which writes every file.
    const std::string notice = game().texts()[Ui::cannotSave] + "\nmemory";
    EXPECT_TRUE(labelSaying(notice));

    hud().startHintCountdown(); // Which saves every second.
    // Some fourteen more saves fail in this time, yet the notice fades and does not come back.
    play("wait 14000");
    EXPECT_FALSE(labelSaying(notice));
    stagehand().changeScene(SceneId::map, fade);
    play("settle\n expect scene map");
    EXPECT_FALSE(labelSaying(notice));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("cannot save the game"));
}

TEST_F(HudTest, TheHintCountdownRunsTenMinutesAcrossARestart) {
    hud().startHintCountdown();
    play("set hint 1 done\n wait 100000");
    // Starting again carries the count on instead of winding it back to 600 s: after 100 s, 499 s
    // are left. The launch below resumes from there, so the hint advances at 499 s and not yet at
    // 498.9 s.
    hud().startHintCountdown();
    EXPECT_EQ(game().saved.hintTimeRemaining, 499s);

    play("launch\n wait 498900");
    EXPECT_EQ(saves.files["currenthint.txt"], "1");
    play("wait 100");
    EXPECT_EQ(saves.files["currenthint.txt"], "2");
    EXPECT_FALSE(hud().hintIsDecrementing());

    hud().startHintCountdown();
    // The reset has to stop the running count too, or its next tick would write over the 0.
    game().resetGame();
    play("wait 2000");
    EXPECT_EQ(saves.files["hinttimeremaining.txt"], "0");
}

TEST_F(HudTest, AJournalEntryFreesTheLockOnTimeEvenIfARedrawReplacesItsIcon) {
    for (const auto& [page, redrawAt] : {std::pair{JournalPage::page2, 2000ms}, {JournalPage::page4, 4450ms}}) {
        // Both redraws, at 2 s and at 4.45 s, fall before the lock's end at 4.6 s, so the icon is
        // replaced while the entry is still playing.
        hud().updateInventory(invStamp, removeAndKeep, redrawAt);
        hud().takeNote(page);
        EXPECT_EQ(timeLocked(), 4600ms);
        player.wait(1s);
        EXPECT_TRUE(labelSaying("New journal entry!"));
        EXPECT_TRUE(canTap("invBlankJournal"));
        player.wait(4s);
        EXPECT_FALSE(labelSaying("New journal entry!"));
    }
    EXPECT_EQ(saves.files["journalpages.txt"], "page2\npage4\n");

    hud().takeNote(JournalPage::page2);
    EXPECT_FALSE(busy());
}

TEST_F(HudTest, TheTutorialLeadsIntoTheGnomesViewAndNowhereElse) {
    for (int round = 0; round < 2; ++round) {
        player.enter("vm2_closeup_gnome");
        log.clear();
        hud().updateInventory(invGardenGnome);
        hud().superItemTutorialIsActive = true;
        player.wait(200ms);
        hud().doSuperItemTutuorial();
        play("tap 480 200\n wait 1000\n tap invGardenGnome\n expect view none");
        EXPECT_TRUE(labelSaying("Click here to continue."));
        EXPECT_THAT(log, IsEmpty());

        play("tap satchel\n expect view inventorypop_1\n expect selected invGardenGnome\n settle");
        EXPECT_FALSE(canTap("close") || canTap("menu") || canTap("back") || canTap("tutorial"));
        game().resetGame();
    }
}

TEST_F(HudTest, TheTutorialDoesNotFollowAPlayerWhoHasLeft) {
    hud().updateInventory(invGardenGnome);
    hud().superItemTutorialIsActive = true;
    play("wait 100\n tap menu");
    // Called while the player is already on the way to the menu: it has to give up and lower the
    // flag as well.
    hud().doSuperItemTutuorial();
    play("settle");
    EXPECT_FALSE(canTap("tutorial") || hud().superItemTutorialIsActive);
}

} // namespace
} // namespace vellmoor
