#pragma once

#include "runtime/MemoryFolder.hpp"
#include "runtime/SavedGame.hpp"

#include <stdexcept>

namespace vellmoor {

/// The eight save files as one string for a fuzzer to chew on, in the order of `allSaveFiles` and ended by NULs.
inline std::string packSave(const MemoryFolder& folder) {
    std::string packed;
    for (const SaveFile file : allSaveFiles) packed += folder.files.at(fileName(file)) + '\0';
    return packed;
}

/// Loads a packed save, however damaged, and throws unless the result is a game that can be played and saved.
inline void checkSaveLoads(std::string_view packed, const std::filesystem::path& textFolder) {
    const auto require = [](bool holds, const char* what) {
        if (!holds) throw std::logic_error(what);
    };

    MemoryFolder folder;
    for (const SaveFile file : allSaveFiles) {
        if (packed.empty()) break;
        const auto content = packed.substr(0, packed.find('\0'));
        folder.files[fileName(file)] = content;
        packed.remove_prefix(std::min(content.size() + 1, packed.size()));
    }

    SavedGame game(folder, textFolder, "en");
    require(std::ranges::is_permutation(game.gameData.woodGlassCellTile, GameData{}.woodGlassCellTile), "broken board");
    require(game.userSettings.currentJournalPage <= std::max<long>(1, std::ssize(game.unlockedJournalPages)),
            "the journal opens on a locked page");
    require(!game.texts()[game.currentHint].empty(), "no current hint");
    const auto& items = game.inv.items();
    require(items.front() == invBlankJournal, "the satchel does not start with the journal");
    for (auto item = items.begin(); item != items.end(); ++item) {
        require(std::find(std::next(item), items.end(), *item) == items.end(), "an item is held twice");
        require(game.inv.nameOf(*item, game.texts()).itemView.value_or(1) <= 20, "no such item view");
    }

    game.saveUserSettings();
    game.saveGameData();
    game.saveInventory();
    game.commit();
    const SavedGame again(folder, textFolder, "en");
    require(again.userSettings == game.userSettings && again.gameData == game.gameData &&
                again.inv.items() == game.inv.items(),
            "the mended game does not survive a restart");
}

} // namespace vellmoor
