/*
 * Checks that a saved game survives restarts, damaged files, kills and failed writes. The tests
 * change a SavedGame, call its save methods and then commit(), which writes to a MemoryFolder;
 * calling start() on the same folder stands for the next run of the program. The MemoryFolder can
 * be told to die or fail after a number of steps, so the kill and failure tests repeat a commit
 * with the fault one step later each time until it no longer strikes. What is left must be the
 * whole old state or the whole new one.
 */
#include "runtime/SavedGame.hpp"
#include "folders/BuildFolders.hpp"

#include "../../tools/fuzz/SaveCheck.hpp"
#include "platform/DiskFolder.hpp"
#include "playtest/TemporaryFolder.hpp"
#include "runtime/MemoryFolder.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <random>

namespace vellmoor {
namespace {

using namespace std::chrono_literals;
using Files = std::map<std::string, std::string>;

// Dereferenced in a constant expression, so an unknown code would fail to compile.
constexpr Language german = *languageFromCode("de");

// Holds the texts and the save folder that the games of one test share. Each start() reads what
// the previous game left in the folder.
class SavedGameTest : public testing::Test {
protected:
    /// English, and a German whose item names all begin with "das".
    SavedGameTest() {
        const auto source = sourceFolder() / "text";
        for (const std::string table : {"text_ui_", "text_game_", "text_hints_", "text_invnames_"})
            for (const std::string code : {"en", "de"})
                std::filesystem::copy(source / (table + "en.txt"), texts.path() / (table + code + ".txt"));
        // The German tables start as copies of the English ones, and only the item names are then
        // overwritten. The copying must come first, or it would collide with the file written
        // here.
        const TextTables englishTexts(texts.path(), english);
        std::ofstream names(texts.path() / "text_invnames_de.txt");
        for (int row = 1; row <= itemCount; ++row)
            names << row << " | das " << englishTexts.wholeName(Item{row}) << '\n';
    }

    SavedGame start(std::string_view systemLanguage = "en") { return {folder, texts.path(), systemLanguage}; }

    /// A game some way in, saved.
    SavedGame startPlayed() {
        SavedGame game = start();
        game.userSettings.gameStarted = true;
        // This fraction has no finite decimal form, so a restart finds the same value only if
        // enough digits are written.
        game.userSettings.musicVolume = 33.0 / 464;
        game.gameData.mailboxOpened = true;
        game.inv.add(invGardenGnome);
        game.inv.add(invOldCoin2);
        // Page 4 goes before page 2 on purpose: the order of unlocking must survive a restart, not
        // be sorted.
        game.unlockJournalPage(JournalPage::page4);
        game.unlockJournalPage(JournalPage::page2);
        game.saveMapLocation(MapLocation::garage);
        game.markHintDone(Hint{1});
        // Set after hint 1 is marked done. With the countdown still at zero the current hint moves
        // on to 2; with time left it would have stayed at 1.
        game.hintTimeRemaining = 65s;
        game.commit();
        return game;
    }

    /// The files as the next start would read them.
    Files onRestart() {
        // Works on a copy with the fault cleared, so whatever a SaveStore tidies up while opening
        // does not touch the folder under test. Reading through the store, not from the raw files,
        // shows an interrupted save as the next start would see it.
        MemoryFolder copy = folder;
        copy.clearFault();
        Files files;
        for (const SaveFile file : allSaveFiles) files[fileName(file)] = SaveStore(copy).read(file).value_or("missing");
        return files;
    }

    TemporaryFolder texts;
    MemoryFolder folder;
};

TEST_F(SavedGameTest, AFirstStartWritesTheEightFiles) {
    start().commit();

    std::string allPending;
    for (int row = 0; row < 120; ++row) allPending += "1\n";
    // Kept apart from the code that writes it, so that a changed new-game value of any slot shows here.
    std::ifstream newStory(sourceFolder() / "tests/runtime/newgame_gamedata.txt");
    const std::string story{std::istreambuf_iterator<char>(newStory), {}};
    // A file that could not be opened gives an empty text and stops the test here, before the
    // comparison.
    ASSERT_EQ(std::ranges::count(story, '\n'), 494);
    EXPECT_EQ(folder.files, (Files{{"userdata.txt", "false\n0.7\n1\nvm2_frontyard1\nen\n1\n1\n5\nnil\n"},
                                   {"gamedata.txt", story},
                                   {"inventory.txt", "blank journal\n"},
                                   {"journalpages.txt", ""},
                                   {"maplocations.txt", "5\n"},
                                   {"removedhints.txt", allPending},
                                   {"currenthint.txt", "1"},
                                   {"hinttimeremaining.txt", "0"}}));
}

TEST_F(SavedGameTest, OnlyAFirstStartFollowsTheSystemsLanguage) {
    // Not committed, so the folder stays empty and the next start is a first start too.
    EXPECT_EQ(start("de_AT").userSettings.language, english);
    start("de").commit();
    EXPECT_EQ(folder.files["inventory.txt"], "das blank journal\n");
    EXPECT_EQ(start("en").userSettings.language, german);
}

TEST_F(SavedGameTest, ARestartFindsEverythingEvenWithWindowsLineEnds) {
    const SavedGame before = startPlayed();
    EXPECT_EQ(folder.files["inventory.txt"], "blank journal\ngarden gnome *1*\nold coin 2\n");
    for (auto& [name, content] : folder.files)
        for (auto at = content.find('\n'); at != std::string::npos; at = content.find('\n', at + 2))
            content.insert(at, "\r");

    const SavedGame after = start();
    EXPECT_EQ(after.userSettings, before.userSettings);
    EXPECT_EQ(after.gameData, before.gameData);
    EXPECT_EQ(after.inv.items(), before.inv.items());
    EXPECT_EQ(after.unlockedJournalPages, (std::vector{JournalPage::page4, JournalPage::page2}));
    EXPECT_EQ(after.unlockedMapLocations, (std::vector{MapLocation::frontYard1, MapLocation::garage}));
    EXPECT_EQ(after.removedHints.firstPending(), Hint{2});
    EXPECT_EQ(after.currentHint, Hint{2});
    EXPECT_EQ(after.hintTimeRemaining, 65s);
}

TEST_F(SavedGameTest, AResetKeepsOnlyThePreferences) {
    start("de").commit();
    Files expected = folder.files;
    // The expected files are those of a fresh German game with the volume changed from 0.7 to
    // 0.25, so the story, the satchel and the gameStarted flag must all go back.
    expected["userdata.txt"] = "false\n0.25\n1\nvm2_frontyard1\nde\n1\n1\n5\nnil\n";
    folder.files.clear();

    SavedGame game = startPlayed();
    game.userSettings.musicVolume = 0.25;
    game.changeLanguage(german);
    game.reset();
    game.commit();
    EXPECT_EQ(folder.files, expected);
}

TEST_F(SavedGameTest, TheCurrentHintWaitsForTheCountdown) {
    SavedGame game = startPlayed();
    // With 65 seconds left, finishing hints 2 and 4 does not move the current hint. Once the
    // countdown is at zero, finishing 3 moves it past the whole run of finished hints to 5.
    game.markHintDone(Hint{2});
    game.markHintDone(Hint{4});
    EXPECT_EQ(game.currentHint, Hint{2});

    game.hintTimeRemaining = 0s;
    game.markHintDone(Hint{3});
    EXPECT_EQ(game.currentHint, Hint{5});
}

TEST_F(SavedGameTest, ADamagedSatchelIsReadAsTheJournalThenEachItemOfTheLanguageOnce) {
    std::string oneItemOverAndOver;
    while (oneItemOverAndOver.size() < 2'000'000) oneItemOverAndOver += "garden gnome *1*\n";
    // The journal comes first even when the file lists it later or not at all. In the last row the
    // unknown name, the name from the other language, the blank line and the second tire are
    // dropped, while the other items keep their order.
    const std::pair<std::string, std::vector<Item>> satchels[] = {
        {"", {invBlankJournal}},
        {"stamp\nblank journal\ntire\n", {invBlankJournal, invStamp, invTire}},
        {oneItemOverAndOver, {invBlankJournal, invGardenGnome}},
        {"tire\nskeleton key *99*\ndas stamp\n\ntire\nstamp\n", {invBlankJournal, invTire, invStamp}},
    };
    for (const auto& [file, items] : satchels) {
        folder.files["inventory.txt"] = file;
        // The cut keeps the two-megabyte satchel out of a failure message.
        EXPECT_EQ(start().inv.items(), items) << file.substr(0, 80);
    }

    // Starts from the last row's satchel, still in the folder, and shows that a change of language
    // rewrites the item names in the file.
    SavedGame game = start();
    game.changeLanguage(german);
    game.commit();
    EXPECT_EQ(folder.files["inventory.txt"], "das blank journal\ndas tire\ndas stamp\n");
}

TEST_F(SavedGameTest, DamagedValuesTakeTheirNewGameValue) {
    // Good entries next to bad ones are kept: page3 once despite its repeat, and hint 1 as done
    // from the "0". The hint lines that are unreadable or absent count as pending, so hint 2 comes
    // next and hint 120 is not done.
    folder.files = {{"userdata.txt", "yes\n1.5\n-1\n\n../xx\n2\n8\n6\n"},
                    {"journalpages.txt", "page0\n../page1\npage3\npage3\n"},
                    {"maplocations.txt", "6\nfoyer\n32\n32\n"},
                    {"removedhints.txt", "0\nx\n"},
                    {"currenthint.txt", "7\n121"},
                    {"hinttimeremaining.txt", "600001"}};
    const SavedGame game = start();
    EXPECT_EQ(game.userSettings, UserSettings{});
    EXPECT_EQ(game.unlockedJournalPages, std::vector{JournalPage::page3});
    EXPECT_EQ(game.unlockedMapLocations, (std::vector{MapLocation::frontYard1, MapLocation::foyer}));
    EXPECT_EQ(game.removedHints.firstPending(), Hint{2});
    EXPECT_FALSE(game.removedHints.isDone(Hint{120}));
    EXPECT_EQ(game.currentHint, Hint{1});
    EXPECT_EQ(game.hintTimeRemaining, 0s);
}

TEST_F(SavedGameTest, RandomDamageAlwaysLoadsAPlayableGame) {
    startPlayed();
    const std::string sound = packSave(folder);
    // The last splinter gives its length, since a plain "\0" would be an empty view.
    const std::string_view splinters[] = {"", "\n", "\r", "-", "9", "1e400", "true", " *21*", "\xff", {"\0", 1}};
    // The fixed seed gives the same damage on each run, so the round number in a failure is enough
    // to find it again.
    std::mt19937 random(1);
    for (int round = 0; round < 200; ++round) {
        std::string damaged = sound;
        for (auto cuts = 1 + random() % 30; cuts > 0; --cuts) {
            const auto at = random() % damaged.size();
            // Takes out 0 to 5 bytes, fewer at the end of the text, so a splinter may be inserted,
            // replace something or, when empty, just delete.
            const auto length = random() % 6;
            damaged.replace(at, length, splinters[random() % std::size(splinters)]);
        }
        ASSERT_NO_THROW(checkSaveLoads(damaged, texts.path())) << "round " << round;
    }
}

// Changes the story and the satchel together. If only one of the two files were kept, the item
// would be lost or could be had twice.
void take(SavedGame& game) {
    game.gameData.leafBlowerTaken = true;
    game.saveGameData();
    game.inv.add(invLeafBlower);
    game.saveInventory();
}

// Spans hints, satchel and story. The coin it removes is there because startPlayed() adds it.
void use(SavedGame& game) {
    game.markHintDone(Hint::openGnome);
    game.inv.remove(invOldCoin2);
    game.saveInventory();
    game.gameData.gnomeBackDoorOpened = true;
    game.saveGameData();
}

void tick(SavedGame& game) {
    game.hintTimeRemaining -= 1s;
    game.saveHintTimeRemaining();
}

// The changes that the kill and failure tests put through a commit; the name appears in the trace
// of a failure.
const std::pair<std::string_view, std::function<void(SavedGame&)>> events[] = {
    {"take", take},
    {"use", use},
    {"tick", tick},
    {"language", [](SavedGame& game) { game.changeLanguage(german); }},
    {"reset", &SavedGame::reset},
};

TEST_F(SavedGameTest, AKillAtAnyStepLeavesTheWholeOldGameOrTheWholeNewOne) {
    testing::internal::CaptureStderr();
    startPlayed();
    const Files before = folder.files;
    for (const auto& [name, event] : events) {
        // Plays the event from the same starting files and kills the commit after the given number
        // of steps. The fault is set after the event, so it can only strike in commit(). Returns
        // whether it struck, which ends the loop below once a commit gets through whole.
        const auto play = [&, &event = event](int stepsToLive) {
            folder = {};
            folder.files = before;
            SavedGame game = start();
            event(game);
            folder.injectFault(MemoryFolder::Fault::death, stepsToLive);
            game.commit();
            return folder.faultHasStruck();
        };
        // 1000 must stay above the steps a commit takes, since this run supplies the files of a
        // finished save.
        play(1000);
        const Files after = folder.files;
        // If the event changed nothing, old and new would be the same and the checks below would
        // prove nothing.
        ASSERT_NE(after, before);

        for (int step = 0; play(step); ++step) {
            SCOPED_TRACE(std::string(name) + ", step " + std::to_string(step));
            const Files found = onRestart();
            EXPECT_TRUE(found == before || found == after);

            // What the kill left lying about must not leak into the next run's first save, even if that dies too.
            const Files wreck = folder.files;
            // Kills the next run's save at each of its steps in turn, starting from the same wreck
            // each time, until one gets through. It writes back the contents just found, so
            // whether it lands or dies, a restart must still read the same.
            for (int nextStep = 0; folder.faultHasStruck(); ++nextStep) {
                folder.clearFault();
                folder.files = wreck;
                folder.injectFault(MemoryFolder::Fault::death, nextStep);
                try {
                    SaveStore(folder).write({{SaveFile::journalPages, found.at("journalpages.txt")},
                                             {SaveFile::mapLocations, found.at("maplocations.txt")}});
                } catch (const std::system_error&) {}
                ASSERT_TRUE(onRestart() == found) << "then step " << nextStep;
            }
            // Compares the raw files, so a leftover from either interrupted save would show as an
            // extra entry.
            EXPECT_TRUE(folder.files == found);
        }
    }
    testing::internal::GetCapturedStderr();
}

TEST_F(SavedGameTest, AFailedSaveIsReportedOnceAndMadeGoodByTheNext) {
    startPlayed();
    const Files before = folder.files;
    for (const auto& [name, event] : events) {
        folder = {};
        folder.files = before;
        SavedGame sound = start();
        event(sound);
        sound.commit();
        const Files after = folder.files;

        for (int step = 0;; ++step) {
            SCOPED_TRACE(std::string(name) + ", step " + std::to_string(step));
            folder = {};
            folder.files = before;
            SavedGame game = start();
            event(game);
            folder.injectFault(MemoryFolder::Fault::failure, step);
            testing::internal::CaptureStderr();
            // The second commit must not report the same trouble again, hence the single line
            // counted below.
            game.commit();
            game.commit();
            const std::string report = testing::internal::GetCapturedStderr();
            // Reached when the fault lies beyond the last step of the commits. The capture has to
            // end before this, as gtest allows one at a time.
            if (!folder.faultHasStruck()) break;
            EXPECT_EQ(std::ranges::count(report, '\n'), 1);
            const Files found = onRestart();
            EXPECT_TRUE(found == before || found == after);

            // Nothing of the event is repeated here: this one further save must bring along what
            // the failed commit left unwritten.
            game.saveHintTimeRemaining();
            game.commit();
            EXPECT_TRUE(folder.files == after);
        }
    }
}

TEST_F(SavedGameTest, AnUnreadableFileIsNeverOverwritten) {
    startPlayed();
    const Files before = folder.files;
    testing::internal::CaptureStderr();

    // With the story unreadable nothing is written at all, not even the satchel, which would no
    // longer match the story on the disk.
    folder.unreadable = {"gamedata.txt"};
    SavedGame withoutStory = start();
    take(withoutStory);
    withoutStory.commit();
    EXPECT_EQ(folder.files, before);

    // An unreadable map holds back only itself: the story is still saved, and the new location is
    // given up to keep the old list.
    folder.unreadable = {"maplocations.txt"};
    SavedGame withoutMap = start();
    take(withoutMap);
    withoutMap.saveMapLocation(MapLocation::foyer);
    withoutMap.commit();
    EXPECT_EQ(folder.files["maplocations.txt"], before.at("maplocations.txt"));
    EXPECT_TRUE(start().gameData.leafBlowerTaken);

    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot read gamedata.txt"), std::string::npos);
}

TEST_F(SavedGameTest, TheDiskKeepsAGameInAFolderThatItCreates) {
    const TemporaryFolder home;
    DiskFolder disk(home.path() / "new/saves");
    SavedGame game(disk, texts.path(), "en");
    game.commit();
    take(game);
    game.commit();

    EXPECT_TRUE(SavedGame(disk, texts.path(), "en").inv.has(invLeafBlower));
    // Exactly the eight save files: two commits leave no working file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.path() / "new/saves"), {}), 8);

    // A directory under the asked name must be an error, not pass for a missing file, which would
    // look like a first start.
    std::filesystem::create_directory(home.path() / "new/saves/not a file");
    EXPECT_THROW(disk.read("not a file"), std::system_error);
}

} // namespace
} // namespace vellmoor
