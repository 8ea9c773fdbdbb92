#pragma once

#include "folders/BuildFolders.hpp"
#include "platform/Devices.hpp"
#include "platform/Headless.hpp"
#include "playtest/Player.hpp"
#include "runtime/MemoryFolder.hpp"
#include "support/FakePlatform.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace vellmoor {

using AreaList = void(SceneCatalogue&);

/// The name of every scene the area builds, to be visited in turn.
inline std::vector<std::string> sceneNames(AreaList& addArea) {
    SceneCatalogue area;
    addArea(area);
    std::vector<std::string> names;
    for (const SceneId scene : area.built()) names.emplace_back(nameOf(scene));
    return names;
}

/// One area of the house played by itself, with empty scenes wherever it leads into the rest of the house.
class AreaPlayer : public testing::Test {
protected:
    /// With `baked`, the game reads the real pictures and sounds, and whatever it does not find is a failure.
    AreaPlayer(AreaList& addArea, std::initializer_list<SceneId> neighbours, Headless* baked)
        : player{baked ? baked->platform() : Platform(machine), saves, baked ? assetsFolder() : sourceFolder(),
                 withNeighbours(addArea, neighbours)} {
        player.launch();
    }

    using Flags = std::vector<bool GameData::*>;

    /// Sets every flag in each group, as a story that has come that far would have them.
    static void raise(GameData& state, std::initializer_list<const Flags*> groups) {
        for (const Flags* group : groups)
            for (bool GameData::*flag : *group) state.*flag = true;
    }

    /// Opens each scene from `state` and lets it play for `watch`, long enough for its shows to run through. Whatever
    /// it throws fails, named with the scene and `stage`; in a baked game, so does a picture or sound it does not find.
    void visit(const GameData& state, std::initializer_list<std::string_view> scenes, std::chrono::milliseconds watch,
               std::string_view stage) {
        for (const std::string_view name : scenes) {
            SCOPED_TRACE(fmt::format("{} {}", name, stage));
            story() = state;
            EXPECT_NO_THROW({
                player.enter(std::string(name));
                player.wait(watch);
            });
        }
    }

    /// A tap on a place, with the story as far as some stage, and the scene that it leads to.
    struct Lead {
        const Flags* stage;
        const char* spot;
        const char* leadsTo;
    };

    /// For each lead, enters `room` with only its stage's flags raised, and whatever `alsoSet` makes of them, taps its
    /// place and expects its scene.
    void expectLeads(const std::string& room, std::initializer_list<Lead> leads,
                     const std::function<void(GameData&)>& alsoSet = {}) {
        for (const auto& [stage, spot, leadsTo] : leads) {
            SCOPED_TRACE(fmt::format("{} in {} with {} flags raised", spot, room, stage->size()));
            GameData state;
            raise(state, {stage});
            if (alsoSet) alsoSet(state);
            story() = state;
            player.enter(room);
            player.settle();
            player.tap(spot);
            EXPECT_EQ(scene(), leadsTo);
        }
    }

    GameData& story() { return player.game().saved.gameData; }
    std::string scene() { return std::string(player.sceneName()); }

    FakePlatform machine;
    MemoryFolder saves;
    Player player;

private:
    struct Neighbour : Scene {
        explicit Neighbour(Game& game) : Scene(game.engine) {}
    };

    static SceneCatalogue withNeighbours(AreaList& addArea, std::initializer_list<SceneId> neighbours) {
        SceneCatalogue catalogue;
        addArea(catalogue);
        for (const SceneId scene : neighbours)
            if (!catalogue.find(scene)) catalogue.add<Neighbour>(scene);
        return catalogue;
    }
};

/// The real pictures and sounds, read as a desktop would; a base ahead of the area so that it is made first.
struct BakedAssets {
    Headless disk{assetsFolder(), deviceNamed("desktop").value()};
};

} // namespace vellmoor
