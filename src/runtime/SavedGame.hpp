#pragma once

#include "runtime/GameData.hpp"
#include "runtime/Inventory.hpp"
#include "runtime/JournalPage.hpp"
#include "runtime/RemovedHints.hpp"
#include "runtime/SaveStore.hpp"
#include "runtime/SavedAt.hpp"
#include "runtime/UserSettings.hpp"
#include "text/TextTables.hpp"

#include <chrono>
#include <functional>
#include <set>

namespace vellmoor {

/// How long the player waits between two hints.
inline constexpr std::chrono::milliseconds hintDelay = std::chrono::minutes(10);

/// Everything that outlasts the run, and the texts of the saved language.
///
/// Change a member, then call its `save…`. That only marks the file: `commit`, which the game calls at the end of
/// every event, writes all the marked files as one step. So an item is never saved without the effect of taking it.
class SavedGame {
public:
    /// Loads the game, and marks every file that is missing. Only a first start looks at `systemLanguage`.
    SavedGame(Folder& folder, std::filesystem::path textFolder, std::string_view systemLanguage);

    UserSettings userSettings;
    GameData gameData;
    Inventory inv;
    std::vector<JournalPage> unlockedJournalPages;
    std::vector<MapLocation> unlockedMapLocations{MapLocation::frontYard1};
    RemovedHints removedHints;
    Hint currentHint{1}; ///< The one hint that the player may read now.
    std::chrono::milliseconds hintTimeRemaining{0};

    const TextTables& texts() const { return *texts_; }

    void saveUserSettings() { mark(SaveFile::userData); }
    void saveGameData(SavedAt where = SavedAt::current()) { mark(SaveFile::gameData, where); }
    void saveInventory(SavedAt where = SavedAt::current()) { mark(SaveFile::inventory, where); }
    void saveHintTimeRemaining() { mark(SaveFile::hintTime); }

    // These change the game and save it.

    /// Records a visit, and makes the place the current one.
    void saveMapLocation(MapLocation location);
    /// Makes a new page the current one. False if it was unlocked already.
    bool unlockJournalPage(JournalPage page, SavedAt where = SavedAt::current());
    /// The next pending step becomes the current hint at once, unless the countdown is running.
    void markHintDone(Hint hint, SavedAt where = SavedAt::current());
    /// Makes the earliest pending step the current hint.
    void advanceHint();
    void changeLanguage(Language language);
    /// A new game with the same volumes and language.
    void reset();

    /// If the disk fails, the old files stand, standard error is told, and the next save tries again. False if any
    /// change is not on the disk, for that reason or because its file could not be read.
    bool commit();

    /// Told of each change to the story (its slots, the satchel, the hint guide's steps, the journal) as it is
    /// saved, with the line that saved it. The game leaves it empty. The tests check through it that a tap saves its
    /// whole step before anything moves, so that a game killed during the show finds the step done.
    std::function<void(SaveFile, const SavedAt&)> onStorySaved;

private:
    std::optional<std::string> load(SaveFile file);
    void loadProgress();
    void loadHints();
    std::string serialize(SaveFile file) const;
    void mark(SaveFile file, const SavedAt& where = SavedAt::current());

    SaveStore store;
    std::filesystem::path textFolder;
    std::optional<TextTables> texts_;
    std::set<SaveFile> marked;
    std::set<SaveFile> untouchable;
    bool commitIsDue = false;
};

} // namespace vellmoor
