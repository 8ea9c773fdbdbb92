/*
 * Loads the save files into the public members, remembers which files have to be written, and
 * writes them together. Settings come first, because their language picks the texts, and the
 * inventory is parsed with those texts. After that, changes go through `mark`, which only queues a
 * file, and `commit` turns the queued ones into text from the members as they are then. A file
 * that could not be read is never written, so its content on the disk survives.
 */
#include "runtime/SavedGame.hpp"

#include "runtime/SaveText.hpp"
#include "runtime/Warn.hpp"

#include <system_error>
#include <utility>

namespace vellmoor {
namespace {

using namespace std::chrono_literals;

/// Adds a value unless it is there already, and says whether it did.
template <class T>
bool addOnce(std::vector<T>& list, T value) {
    if (std::ranges::find(list, value) != list.end()) return false;
    list.push_back(value);
    return true;
}

// Reads the last line alone. An empty file, a line that is no int and a number outside the bounds,
// which are themselves allowed, give nothing.
std::optional<int> lastNumber(std::string_view file, int lowest, int highest) {
    const auto lines = save_text::lines(file);
    const auto number = lines.empty() ? std::nullopt : save_text::parse<int>(lines.back());
    return number && lowest <= *number && *number <= highest ? number : std::nullopt;
}

bool isStory(SaveFile file) {
    return file == SaveFile::gameData || file == SaveFile::inventory || file == SaveFile::removedHints ||
           file == SaveFile::journalPages;
}

/// These three only make sense together: one of them rewritten without the others could leave the game unwinnable.
bool isVital(SaveFile file) {
    return file == SaveFile::userData || file == SaveFile::gameData || file == SaveFile::inventory;
}

} // namespace

SavedGame::SavedGame(Folder& folder, std::filesystem::path textFolder, std::string_view systemLanguage)
    : store(folder), textFolder(std::move(textFolder)) {
    // Settings that are missing or unreadable both end in the other branch, where an unknown
    // system language falls back to English.
    if (const auto file = load(SaveFile::userData)) userSettings = UserSettings::parse(*file);
    else userSettings.language = languageFromCode(systemLanguage).value_or(english);
    // The parameter of the same name has been moved from, so the member is needed here. `texts()`
    // dereferences this optional, so it must be filled before `loadProgress`.
    texts_.emplace(this->textFolder, userSettings.language);
    loadProgress();
    loadHints();
}

// A missing file is marked, so that the next commit creates it. One that fails to read is kept
// from being written instead, and a vital one takes every other file with it. The caller gets
// nothing in both cases and keeps its defaults.
std::optional<std::string> SavedGame::load(SaveFile file) {
    try {
        auto content = store.read(file);
        if (!content) mark(file);
        return content;
    } catch (const std::system_error& error) {
        // The progress in it may be perfectly good, and readable again tomorrow.
        if (isVital(file)) untouchable.insert(std::begin(allSaveFiles), std::end(allSaveFiles));
        else untouchable.insert(file);
        warn("cannot read " + fileName(file) + (isVital(file) ? ", so nothing" : ", so nothing in it") +
             " will be saved this time: " + error.what());
        return std::nullopt;
    }
}

void SavedGame::loadProgress() {
    if (const auto file = load(SaveFile::inventory)) inv = Inventory::parse(*file, texts());
    if (const auto file = load(SaveFile::gameData)) gameData = GameData::parse(*file);

    if (const auto file = load(SaveFile::journalPages))
        for (const auto line : save_text::lines(*file))
            if (const auto page = journalPageWithId(line)) addOnce(unlockedJournalPages, *page);
    // The settings were read before the pages and may point past them: position 4 with two pages
    // known becomes 1.
    if (userSettings.currentJournalPage > std::ssize(unlockedJournalPages)) userSettings.currentJournalPage = 1;

    // The list already holds the first place, so `addOnce` keeps the file's own line for it from
    // doubling it.
    if (const auto file = load(SaveFile::mapLocations))
        for (const auto line : save_text::lines(*file))
            if (const auto location = mapLocationAt(save_text::parse<int>(line).value_or(0)))
                addOnce(unlockedMapLocations, *location);
}

void SavedGame::loadHints() {
    const auto steps = load(SaveFile::removedHints);
    if (steps) removedHints = RemovedHints::parse(*steps);

    if (const auto file = load(SaveFile::hintTime))
        hintTimeRemaining = lastNumber(*file, 0, hintDelay.count()).value_or(0) * 1ms;

    // Read even if the steps are missing, so that `load` still notes whether this file is absent
    // or unreadable.
    const auto current = load(SaveFile::currentHint);
    if (!steps) mark(SaveFile::currentHint); // Every step is pending again, so the first is the current one.
    else if (current) currentHint = static_cast<Hint>(lastNumber(*current, 1, hintCount).value_or(1));
}

void SavedGame::saveMapLocation(MapLocation location) {
    // A second visit leaves the map file alone, but the current place is saved below regardless.
    if (addOnce(unlockedMapLocations, location)) mark(SaveFile::mapLocations);
    userSettings.currentMapLocation = location;
    saveUserSettings();
}

bool SavedGame::unlockJournalPage(JournalPage page, SavedAt where) {
    if (!addOnce(unlockedJournalPages, page)) return false;
    mark(SaveFile::journalPages, where);
    // The new page was added at the end, so its position, counted from 1, is the size of the list.
    userSettings.currentJournalPage = static_cast<int>(unlockedJournalPages.size());
    saveUserSettings();
    return true;
}

void SavedGame::markHintDone(Hint hint, SavedAt where) {
    removedHints.markDone(hint);
    mark(SaveFile::removedHints, where);
    if (hintTimeRemaining == 0ms) advanceHint();
}

void SavedGame::advanceHint() {
    // With no step pending, the last hint stays.
    currentHint = removedHints.firstPending().value_or(currentHint);
    mark(SaveFile::currentHint);
}

void SavedGame::changeLanguage(Language language) {
    *texts_ = TextTables(textFolder, language);
    userSettings.language = language;
    // The inventory is written with the texts, so it must change in the same commit as the
    // language that the next start will read it with.
    saveInventory();
    saveUserSettings();
}

void SavedGame::reset() {
    userSettings = userSettings.forNewGame();
    gameData = {};
    inv = {};
    unlockedJournalPages.clear();
    unlockedMapLocations = {MapLocation::frontYard1};
    removedHints = {};
    currentHint = Hint{1};
    hintTimeRemaining = 0ms;
    // Marking comes after the last member is set, so a listener in `onStorySaved` sees the
    // finished new game.
    for (const SaveFile file : allSaveFiles) mark(file);
}

void SavedGame::mark(SaveFile file, const SavedAt& where) {
    marked.insert(file);
    // Kept apart from `marked`: after a failed write the files stay marked with this flag down, so
    // the disk is tried again only once something else is marked.
    commitIsDue = true;
    if (onStorySaved && isStory(file)) onStorySaved(file, where);
}

bool SavedGame::commit() {
    if (!std::exchange(commitIsDue, false)) return true;

    std::map<SaveFile, std::string> files;
    for (const SaveFile file : marked)
        if (!untouchable.contains(file)) files.emplace(file, serialize(file));
    try {
        store.write(files);
    } catch (const std::system_error& error) {
        warn(std::string("cannot save the game: ") + error.what());
        return false;
    }
    // Files left out as untouchable make the difference: three marked with one of them untouchable
    // writes two, and the result is false.
    const bool allSaved = files.size() == marked.size();
    marked.clear();
    return allSaved;
}

// The spelling must match the loaders: ids for pages, numbers for places, and milliseconds for the
// hint time.
std::string SavedGame::serialize(SaveFile file) const {
    using save_text::spell;
    std::string lines;
    switch (file) {
    case SaveFile::userData: return userSettings.serialize();
    case SaveFile::gameData: return gameData.serialize();
    case SaveFile::inventory: return inv.serialize(texts());
    case SaveFile::removedHints: return removedHints.serialize();
    case SaveFile::currentHint: return spell(static_cast<int>(currentHint));
    case SaveFile::hintTime: return spell(static_cast<int>(hintTimeRemaining.count()));
    case SaveFile::journalPages:
        for (const JournalPage page : unlockedJournalPages) lines += pageId(page) + '\n';
        break;
    case SaveFile::mapLocations:
        for (const MapLocation location : unlockedMapLocations) lines += spell(static_cast<int>(location)) + '\n';
        break;
    }
    return lines;
}

} // namespace vellmoor
