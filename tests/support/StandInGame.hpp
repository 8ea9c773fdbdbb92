#pragma once

#include "folders/BuildFolders.hpp"
#include "playtest/Script.hpp"
#include "playtest/TouchAreas.hpp"
#include "runtime/MemoryFolder.hpp"
#include "support/FakePlatform.hpp"

#include <gmock/gmock.h>

#include <sstream>

namespace vellmoor {

/// The real runtime, scene manager and HUD around empty scenes, which only note what is done to them.
class StandInGame : public testing::Test {
protected:
    class StandIn : public Scene {
    public:
        StandIn(Game& game, std::string sceneName, std::vector<std::string>* log) : Scene(game.engine), log(*log) {
            name = std::move(sceneName);
            // The hotspot is centred and twice the size of the art, so touches beyond the edges of
            // the picture are noted too.
            hotspot("floor", sceneCentre, sceneArtSize * 2).onTouch([this](const Touch&) {
                note("touch");
                return true;
            });
        }
        void goToNextJournalPage(JournalPage page) override { note("forward to " + pageId(page)); }
        void goToPrevJournalPage(JournalPage page) override { note("back to " + pageId(page)); }

    private:
        void onCleanUp() override { note("cleanUp"); }
        void note(const std::string& event) { log.push_back(name + ": " + event); }

        std::vector<std::string>& log;
    };

    SceneCatalogue withStandIns(SceneCatalogue scenes) {
        using enum SceneId;
        for (const SceneId scene :
             {tolk, mainmenu, credits2, map, hints, journal_page2, journal_page4, instructions_page7,
              instructions_page8, vm2_frontyard1, vm2_foyer, vm2_timevortex, vm2_closeup_gnome, vm2_closeup_grandpa1,
              vm2_ending7, inventorypop_1, inventorypop_3})
            if (!scenes.find(scene)) scenes.add<StandIn>(scene, std::string(nameOf(scene)), &log);
        return scenes;
    }

    /// Every test begins at rest in the foyer.
    explicit StandInGame(SceneCatalogue realScenes = {})
        : player(machine, saves, sourceFolder(), withStandIns(std::move(realScenes))) {
        // Entering may itself write to the log, so it is cleared only afterwards.
        player.enter(SceneId::vm2_foyer);
        log.clear();
    }

    /// Runs a play script, and returns its failure.
    std::optional<std::string> tryScript(const std::string& text) {
        std::istringstream source(text);
        return Script(player, [](Engine&, const std::filesystem::path&) {}).run(source, "script");
    }
    void play(const std::string& text) { EXPECT_EQ(tryScript(text), std::nullopt) << text; }

    Game& game() { return player.game(); }
    Hud& hud() { return game().hud; }
    Stagehand& stagehand() { return game().stagehand; }
    bool busy() { return static_cast<bool>(game().engine.busy); }
    // True only if some point on the screen reaches the named spot, so one that is hidden or
    // covered does not count.
    bool canTap(std::string_view name) { return pointReaching(game().engine, name).has_value(); }

    /// Lets time pass until `busy` is free, and says how much did.
    Duration timeLocked() {
        const Duration start = game().engine.clock.elapsed();
        Steps steps{};
        for (; busy() && game().engine.clock.elapsed() - start < 60s; ++steps) game().engine.step();
        return std::chrono::round<Duration>(steps);
    }

    /// The label on show whose text begins like this, or null.
    const Label* labelSaying(std::string_view start) { return findLabel(game().engine.stage.root, start); }

    // The order of these members matters: `player` is built from `machine`, `saves` and a
    // catalogue that holds the address of `log`, so it must come after all three.
    std::vector<std::string> log;
    FakePlatform machine;
    MemoryFolder saves;
    Player player;

private:
    // Searches depth first and returns the first match. A hidden node rules out everything beneath
    // it, so text that is present but not on show is not found.
    static const Label* findLabel(const Node& node, std::string_view start) {
        if (!node.isShown()) return nullptr;
        if (const auto* label = dynamic_cast<const Label*>(&node))
            return label->text().starts_with(start) ? label : nullptr;
        if (const auto* group = dynamic_cast<const Group*>(&node))
            for (const auto& child : group->children())
                if (const Label* found = findLabel(*child, start)) return found;
        return nullptr;
    }
};

} // namespace vellmoor
