/*
 * Plays the closing scenes of the game, first by themselves and then as part of whole games. The
 * tests of single scenes set up the story, enter a scene and look at what a tap changes. The last
 * test plays from the splash into the opening story several times, each player with its own folder
 * of saves, and compares the saved files. There a finished game has to be written to the folder
 * before the player launches, since the launch is what must cope with it.
 */
#include "frontend/EndingScenes.hpp"
#include "scenes/Catalogue.hpp"
#include "support/AreaPlayer.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace vellmoor {
namespace {

/// The vortexes and the ending by themselves, with stand-ins for the old house and the screens after the end.
class Ending : public AreaPlayer {
protected:
    explicit Ending(Headless* baked = nullptr)
        : AreaPlayer(
              addEndingScenes,
              {SceneId::tolk, SceneId::mainmenu, SceneId::vm2_vm1_frontofhouse, SceneId::othergames, SceneId::credits2},
              baked) {}
};

// BakedAssets comes first among the bases, so it is constructed before Ending, which is handed the
// address of its disk.
class EndingBaked : BakedAssets, public Ending {
protected:
    EndingBaked() : Ending(&disk) {}
};

TEST_F(EndingBaked, EverySceneBuildsInEveryStateOfTheEndLitAndDarkWithNothingMissing) {
    struct Stage {
        const char* name;
        bool deedGiven;
        int storyPhase;
    };
    for (const auto& [stage, deedGiven, storyPhase] :
         {Stage{"home with the deed", false, 6}, Stage{"the deed given", true, 6}, Stage{"in the paper", true, 7}}) {
        for (const int power : {1, 2}) {
            for (const std::string& name : sceneNames(addEndingScenes)) {
                SCOPED_TRACE(fmt::format("{} {} with power {}", name, stage, power));
                GameData state;
                state.deedTaken = true;
                state.deedGivenToGrandpa = deedGiven;
                state.housePowerPhase = power;
                // Replaces the whole story, so nothing that the scenes of earlier rounds changed
                // is left over. The story phase is kept in the user settings and has to be set
                // separately.
                story() = state;
                player.game().saved.userSettings.storyPhase = storyPhase;
                // The wait is within the check as well, so a scene that fails only after some
                // seconds is caught too, and the remaining rounds still run.
                EXPECT_NO_THROW({
                    player.enter(name);
                    player.wait(9s);
                });
            }
        }
    }
}

TEST_F(Ending, OnceGrandpaHasTheDeedATapOnHimIsTakenAndAnswersNothing) {
    story().deedGivenToGrandpa = true;
    player.enter("vm2_ending6");
    player.settle();
    player.tap("grandpa");
    // The tap neither leads on to another scene nor brings up a text.
    EXPECT_EQ(scene(), "vm2_ending6");
    EXPECT_EQ(player.game().hud.lastText(), std::nullopt);
}

TEST_F(Ending, GrandpaKnowsTheDeedByItsNameInTheLanguageOfTheMoment) {
    story().deedTaken = true;
    player.arrange([](Game& game) { game.saved.inv.add(Item::invDeed); });
    player.enter("vm2_ending6");
    // The scene was built before the language changed, so the deed is recognised only if its name
    // is not fixed when the scene is entered.
    player.game().changeLanguage(*languageFromCode("ru"));
    player.select(Item::invDeed);
    player.tap("grandpa");
    EXPECT_TRUE(story().deedGivenToGrandpa);
    EXPECT_EQ(scene(), "vm2_ending7");
}

/// From the splash, by the title, to the main menu's Start, and into the opening story.
void startFromTheTitle(Player& player) {
    player.launch();
    player.wait(100ms);
    player.tap("skip");
    player.wait(600ms);
    player.settle();
    player.tap("title");
    player.wait(8s);
    player.tap("start");
    player.settle();
    // A failure here leaves only this function; the calling test goes on.
    ASSERT_EQ(player.sceneName(), "vm2_story");
}

/// Everything found, done and visited, as at the very end of a game.
void finishTheStory(Game& game) {
    SavedGame& saved = game.saved;
    saved.gameData.deedTaken = saved.gameData.deedGivenToGrandpa = saved.gameData.atticLaserBeamOn = true;
    saved.gameData.housePowerPhase = 2;
    saved.inv.add(Item::invHammerAndChisel);
    saved.unlockJournalPage(JournalPage::page3);
    saved.saveMapLocation(MapLocation::study);
    // Hint rows count from 1, so the last one is hintCount itself.
    for (int row = 1; row <= hintCount; ++row) saved.markHintDone(Hint{row});
    saved.userSettings.storyPhase = UserSettings::lastStoryPhase;
    // The story, the inventory and the settings are saved by separate calls. All three must reach
    // the folder, or there would be less for the new start to clear.
    saved.saveGameData();
    saved.saveInventory();
    saved.saveUserSettings();
}

TEST(TheEnd, StartBeginsTheGameAsAFirstStartDoesAfterTheLastSceneOrAResetCutShort) {
    FakePlatform machine;
    MemoryFolder firstStart;
    Player newcomer{machine, firstStart, sourceFolder(), allScenes()};
    // The files this leaves are the measure for both endings below.
    startFromTheTitle(newcomer);

    const std::pair<const char*, std::function<void(Player&)>> endings[] = {
        {"the rocket gone",
         [](Player& player) {
             player.enter("vm2_ending10");
             player.wait(7100ms);
             player.tap("continue");
             player.settle();
             ASSERT_EQ(player.sceneName(), "othergames");
         }},
        // Stopped after the game was marked not started, before the story was put back.
        {"a reset cut short",
         [](Player& player) {
             player.arrange([](Game& game) {
                 // Only the settings are saved again, so the folder holds a game marked as not
                 // started beside a finished story.
                 game.saved.userSettings.gameStarted = false;
                 game.saved.saveUserSettings();
             });
         }},
    };
    for (const auto& [ending, end] : endings) {
        SCOPED_TRACE(ending);
        MemoryFolder finished;
        Player player{machine, finished, sourceFolder(), allScenes()};
        player.arrange(finishTheStory);
        end(player);
        startFromTheTitle(player);
        // Compares all the saved files, so a single item, hint, journal page or map location that
        // outlived the new start shows up here.
        EXPECT_EQ(finished.files, firstStart.files);
    }
}

} // namespace
} // namespace vellmoor
