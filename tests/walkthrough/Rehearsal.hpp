#pragma once

#include "folders/BuildFolders.hpp"
#include "platform/Headless.hpp"
#include "playtest/Script.hpp"
#include "runtime/MemoryFolder.hpp"
#include "scenes/Catalogue.hpp"

#include <set>
#include <sstream>

namespace vellmoor {

/// What a player has to show for a game, and would miss.
struct Progress {
    std::multiset<Item> items;
    std::set<JournalPage> pages;
    std::string hints;

    bool operator==(const Progress&) const = default;
};

/// Two games that agree in this go on alike.
struct Situation {
    Progress progress;
    GameData gameData;
    std::string scene;
    std::string view;
    std::optional<Item> selected;
    bool busy = false;

    bool operator==(const Situation&) const = default;
};

/// One game, played a line at a time.
class Rehearsal {
public:
    explicit Rehearsal(Headless& machine, std::map<std::string, std::string> files = {})
        : player(machine.platform(), saves, assetsFolder(), allScenes()) {
        saves.files = std::move(files);
    }

    /// Returns the failure, if any.
    std::optional<std::string> perform(const std::string& command) {
        std::istringstream line(command);
        return script.run(line, command);
    }

    Situation situation() {
        const Game& game = player.game();
        const auto viewName = [](std::optional<SceneId> view) { return std::string(view ? nameOf(*view) : ""); };
        const SavedGame& saved = game.saved;
        return {{{saved.inv.items().begin(), saved.inv.items().end()},
                 {saved.unlockedJournalPages.begin(), saved.unlockedJournalPages.end()},
                 saved.removedHints.serialize()},
                saved.gameData,
                std::string(player.sceneName()),
                viewName(game.stagehand.currentInventoryPop()),
                game.hud.currentInv(),
                static_cast<bool>(game.engine.busy)};
    }

    MemoryFolder saves;
    Player player;

private:
    Script script{player, nullptr};
};

} // namespace vellmoor
