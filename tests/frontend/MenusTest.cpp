/*
 * Drives the menus as a player would, by taps, drags and mouse moves, and reads the results from
 * the saved settings, the nodes on the stage and what the fake machine recorded. Each test has its
 * own machine, saves and player. Music is judged by the track and volume on one channel, links by
 * the list of opened pages. Most steps need time to pass before the result can be read, hence the
 * waits and settling. The last test needs no player and reads links from a text.
 */
#include "folders/BuildFolders.hpp"
#include "frontend/Links.hpp"
#include "playtest/Player.hpp"
#include "playtest/TouchAreas.hpp"
#include "runtime/MemoryFolder.hpp"
#include "scenes/Catalogue.hpp"
#include "scenes/common/PictureButton.hpp"
#include "support/FakePlatform.hpp"

#include <gmock/gmock.h>

#include <set>
#include <sstream>

namespace vellmoor {
namespace {

using testing::AnyOfArray;

constexpr int musicChannel = 1;

/// What play scripts cannot see: the settings, the music, the mouse and the links.
class MenusTest : public testing::Test {
protected:
    // Looked up afresh at each call, so after a relaunch it gives the settings of the game then
    // running.
    UserSettings& settings() { return player.game().saved.userSettings; }

    void drag(Vec2 from, Vec2 to) { player.drag(std::array{from, to}); }

    void tapAndSettle(std::string_view name) {
        player.tap(name);
        player.settle();
    }

    // Searches only what can be touched at the moment, and throws if nothing there has the name.
    const Node& control(std::string_view name) {
        const auto areas = touchAreas(player.game().engine);
        const auto found = std::ranges::find(areas, name, &Node::name);
        if (found == areas.end()) throw PlayError(name, "no such control");
        return **found;
    }
    // The name belongs to the touch area, whose parent is the button. The cast throws if the
    // parent is of another type.
    const PictureButton& button(std::string_view name) { return dynamic_cast<PictureButton&>(*control(name).parent()); }

    // Moves without pressing, as a mouse does, then gives the engine time to notice.
    void pointAt(std::string_view name) {
        player.game().engine.move(control(name).toStage());
        player.wait(20ms);
    }

    FakePlatform machine;
    MemoryFolder saves;
    // Built from the machine and the saves, so it has to be declared after them.
    Player player{machine, saves, sourceFolder(), allScenes()};
};

TEST_F(MenusTest, ContinuePlaysTheMusicOfTheStoryPhaseAndHalvesItInTheLab) {
    const struct {
        int phase;
        std::string room;
        std::vector<std::string> tracks;
        double volume;
    } cases[] = {
        {1, "vm2_frontyard1", {"game1.mp3", "game2.mp3", "game3.mp3"}, 0.7},
        {2, "vm2_lab1", {"game4.mp3", "game5.mp3", "game10.mp3"}, 0.35},
        {3, "vm2_lab2", {"game1.mp3", "game2.mp3", "game3.mp3"}, 0.35},
        {4, "vm2_lab2", {"game6.mp3"}, 0.7},
        {7, "vm2_frontyard1", {"game8.mp3"}, 0.7},
    };
    // Longer than any wait below, so no track runs out and makes way for another in the middle of
    // a check.
    machine.soundLength = 60s;
    for (const auto& [phase, room, tracks, volume] : cases) {
        SCOPED_TRACE(phase);
        player.enter("mainmenu");
        player.wait(2s);
        EXPECT_EQ(machine.playing[musicChannel], "game9.mp3");
        // From the second round on, this also shows that a volume halved in the lab is back to
        // full in the main menu.
        EXPECT_DOUBLE_EQ(machine.volumes[musicChannel], 0.7);

        settings().storyPhase = phase;
        settings().rememberedRoom = room;
        player.game().saved.gameData.introCarArrivalShown = true;
        player.tap("continue");
        player.wait(2500ms);
        // Which of the phase's tracks comes first is left open. In phase 4 the lab no longer
        // halves the volume, and in phase 7 the satchel is out of reach.
        EXPECT_THAT(machine.playing[musicChannel], AnyOfArray(tracks));
        EXPECT_DOUBLE_EQ(machine.volumes[musicChannel], volume);
        EXPECT_EQ(pointReaching(player.game().engine, "satchel").has_value(), phase != 7);
    }
}

TEST_F(MenusTest, TheLabHushesTheMusicToHalfThePlayersVolumeUntilTheWayOut) {
    machine.soundLength = 60s;
    player.arrange([](Game& game) {
        game.saved.userSettings.musicVolume = 0.6;
        GameData& story = game.saved.gameData;
        story.labDoorUnlocked = story.labDoorSlidOpen = story.grandpaFirstTalkSeen = true;
        game.music.playMusic({3});
    });
    player.enter("vm2_outsidelab");
    tapAndSettle("door");
    EXPECT_EQ(player.sceneName(), "vm2_lab1");
    // Half of the player's 0.6, not of the usual 0.7.
    EXPECT_DOUBLE_EQ(machine.volumes[musicChannel], 0.3);

    tapAndSettle("wayBack");
    EXPECT_EQ(player.sceneName(), "vm2_outsidelab");
    EXPECT_DOUBLE_EQ(machine.volumes[musicChannel], 0.6);
}

TEST_F(MenusTest, AKnobKeepsItsGripAndStopsAtTheEndsOfItsTrack) {
    player.enter("options");
    // At full volume the knob stands at 880, as its track runs from 416 to 880. Gripped 20 to the
    // right of that, it ends at 648.5, which counts as exactly 0.5; without the grip it would be
    // about 0.54. The finger's drift down to 300 does not matter.
    drag({900, 208}, {668.5, 300});
    EXPECT_EQ(settings().soundVolume, 0.5);
    drag({648, 208}, {100, 208});
    EXPECT_EQ(settings().soundVolume, 0);
    drag({741, 92}, {955, 92});
    EXPECT_EQ(settings().musicVolume, 1);

    // A finger that only passes over a knob does not pick it up.
    drag({600, 92}, {900, 92});
    // The sound knob rests at 416. The finger ends 14 from it, close enough to grip it had the
    // drag begun there.
    drag({600, 208}, {430, 208});
    EXPECT_EQ(settings().soundVolume, 0);
}

TEST_F(MenusTest, ResetKeepsTheVolumesAndTheLanguage) {
    player.enter("options");
    // From 0.7, at 416 + 464 * 0.7 = 740.8, to a quarter of the track.
    drag({740.8, 92}, {532.5, 92});
    drag({880, 208}, {648.5, 208});
    tapAndSettle("language");
    player.tap("ru");
    EXPECT_EQ(button("options").caption.text(), "(" + player.game().texts()[Ui::options] + ")");
    tapAndSettle("options");
    tapAndSettle("reset");
    tapAndSettle("ok");

    // Starting again shows that the values were saved and not merely still in memory.
    player.launch();
    EXPECT_FALSE(settings().gameStarted);
    EXPECT_EQ(settings().musicVolume, 0.25);
    EXPECT_EQ(settings().soundVolume, 0.5);
    EXPECT_EQ(settings().language.code, "ru");
}

TEST_F(MenusTest, TheMouseLightsWhatItIsOverButNeverDimsTheChosenLanguage) {
    player.enter("selectlanguage");
    pointAt("options");
    EXPECT_TRUE(button("options").lit.isShown());
    pointAt("ja");
    EXPECT_FALSE(button("options").lit.isShown());
    EXPECT_EQ(control("ja").alpha, 0.3);
    pointAt("en");
    EXPECT_EQ(control("ja").alpha, 0);
    // The chosen language keeps its 0.6 under the mouse, where another would get 0.3.
    EXPECT_EQ(control("en").alpha, 0.6);
}

TEST_F(MenusTest, EveryLinkAndEveryCoverInEveryStoreOpensAPageOfItsOwn) {
    player.enter("mainmenu");
    player.wait(3s);
    for (const char* service : {"facebook", "twitter", "discord"}) player.tap(service);

    player.enter("othergames");
    player.tap("cover");
    EXPECT_EQ(machine.opened.size(), 3) << "a desktop has no store";
    // Goes to the first cover, so that the loop meets all seven.
    tapAndSettle("left");
    for (int cover = 1; cover <= 7; ++cover) {
        for (const char* store : {"apple", "amazon", "google"}) {
            machine.simulated.store = store;
            player.tap("cover");
        }
        tapAndSettle("right");
    }
    // 3 services and 7 covers in 3 stores make 24 pages; a repeated one would make the set
    // smaller.
    EXPECT_EQ(std::set(machine.opened.begin(), machine.opened.end()).size(), 3 + 7 * 3);

    const std::string last = machine.opened.back();
    // The loop's last tap on the right arrow had nowhere to go, so the same cover opens the same
    // page.
    player.tap("cover");
    EXPECT_EQ(machine.opened.back(), last) << "the row ends at the seventh cover";
}

TEST(LinksTest, FindsOnlyAWholeNameWithAnAddress) {
    const auto find = [](std::string_view name) {
        // Reading uses up the stream, so each search gets a new one. The text holds a commented
        // line, a name without an address, a longer name ahead of the wanted one, and spaces, a
        // tab and carriage returns that must not end up in the result.
        std::istringstream links("# news https://a\n\nempty\nnewsroom https://b\r\n  news\thttps://c\r\n");
        return findLink(links, name);
    };
    EXPECT_EQ(find("news"), "https://c");
    EXPECT_EQ(find("empty"), std::nullopt);
    EXPECT_EQ(find("new"), std::nullopt);
}

} // namespace
} // namespace vellmoor
