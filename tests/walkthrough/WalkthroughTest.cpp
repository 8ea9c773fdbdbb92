#include "folders/BuildFolders.hpp"
#include "platform/Devices.hpp"
#include "walkthrough/Rehearsal.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace vellmoor {
namespace {

const std::string walkthroughFile = (sourceFolder() / "tests/walkthrough/walkthrough.play").string();

class Walkthrough : public testing::TestWithParam<std::pair<std::string, std::string>> {};

TEST_P(Walkthrough, PlaysToItsEnd) {
    Device device = deviceNamed(GetParam().first).value();
    device.language = GetParam().second;
    Headless machine(assetsFolder(), device);
    Rehearsal game(machine);
    std::ifstream source(walkthroughFile);
    EXPECT_EQ(Script(game.player, nullptr).run(source, walkthroughFile), std::nullopt);
    EXPECT_EQ(game.player.game().texts().language().code, device.language);
}

std::vector<Walkthrough::ParamType> everyDeviceAndLanguage() {
    std::vector<Walkthrough::ParamType> all;
    for (const char* device : {"desktop", "phone", "tablet"})
        for (const Language& language : supportedLanguages) all.emplace_back(device, language.code);
    return all;
}

INSTANTIATE_TEST_SUITE_P(, Walkthrough, testing::ValuesIn(everyDeviceAndLanguage()),
                         [](const auto& info) { return info.param.first + '_' + info.param.second; });

/// Plays the walkthrough once, keeping the save files after every change. A game started from any of those must reach
/// the same end. Like a player, it picks the thread up by trying the few things that make sense: do the interrupted
/// errand again, or only walk back to it, or take it as done.
class KilledAnywhere : public testing::TestWithParam<int> {
public:
    static constexpr int shards = 8;

protected:
    struct Line {
        int number = 0;
        std::string command;
        Situation after;
    };
    struct Kill {
        std::size_t line = 0;
        std::map<std::string, std::string> files;
    };
    /// Some earlier lines to play again, and then the rest of the script.
    struct Plan {
        std::vector<std::size_t> again;
        std::size_t rest = 0;
    };

    void SetUp() override {
        Rehearsal game(machine);
        std::ifstream source(walkthroughFile);
        std::string text;
        for (int number = 1; std::getline(source, text); ++number) {
            if (text.empty() || text.starts_with('#') || text.starts_with("expect")) continue;
            ASSERT_EQ(game.perform(text), std::nullopt);
            if (text == "launch") watchSaves(game);
            lines.push_back({number, text, game.situation()});
        }
    }

    bool recovers(const Kill& kill) {
        Rehearsal game(machine, kill.files);
        if (game.perform("resume")) return follows(kill, {.rest = 0}); // The story has not been seen to its end.
        return std::ranges::any_of(plansFor(kill, game.situation().scene),
                                   [&](const Plan& plan) { return follows(kill, plan); });
    }

    Headless machine{assetsFolder(), Device{}};
    std::vector<Line> lines;
    std::vector<Kill> kills;

private:
    void watchSaves(Rehearsal& game) {
        auto& hook = game.player.game().engine.clock.afterEachEvent;
        hook = [this, &game, commit = hook] {
            commit();
            if (kills.empty() || kills.back().files != game.saves.files)
                kills.push_back({lines.size(), game.saves.files});
        };
    }

    [[nodiscard]] std::vector<Plan> plansFor(const Kill& kill, const std::string& scene) const {
        constexpr std::size_t reach = 150, choices = 6;
        const auto startsThere = [&](std::size_t line) {
            return lines[line - 1].after.scene == scene && lines[line - 1].after.view.empty();
        };
        std::vector<Plan> plans;
        for (std::size_t line = kill.line + 1; line <= std::min(lines.size(), kill.line + reach) && plans.size() < 2;
             ++line)
            if (startsThere(line)) plans.push_back({.rest = line});

        for (std::size_t line = kill.line, found = 0; line > 0 && line + reach > kill.line && found < choices; --line) {
            if (!startsThere(line)) continue;
            ++found;
            std::vector<std::size_t> walk;
            for (std::size_t step = line; step < kill.line; ++step)
                if (lines[step].after.scene != lines[step - 1].after.scene || lines[step].command.starts_with("select"))
                    walk.push_back(step);
            plans.insert(plans.end(), {{.rest = line}, {walk, kill.line + 1}, {walk, kill.line}});
        }
        return plans;
    }

    /// Games that agree go on alike, so a killed game has caught up once it stands where the script stood after any
    /// line since the kill: a show that the kill left to play may carry it back to a place the script has passed.
    [[nodiscard]] bool caughtUp(const Situation& now, std::size_t since, std::size_t line) const {
        for (std::size_t passed = since; passed <= line; ++passed)
            if (lines[passed].after.scene == now.scene && lines[passed].after == now) return true;
        return false;
    }

    /// Commands that no longer apply fail, and are passed over.
    bool follows(const Kill& kill, const Plan& plan) {
        constexpr int lostAfter = 12;
        Rehearsal game(machine, kill.files);
        if (plan.rest > 0) game.perform("resume");
        for (const std::size_t line : plan.again) game.perform(lines[line].command);

        for (std::size_t line = plan.rest, astray = 0; line < lines.size(); ++line) {
            game.perform(lines[line].command);
            const Situation now = game.situation();
            if (caughtUp(now, std::min(plan.rest, kill.line), line)) return true;
            astray = now.scene == lines[line].after.scene ? 0 : astray + (line > kill.line);
            if (astray > lostAfter) return false;
        }
        machine.soundsStarted.clear();
        const Situation end = game.situation();
        return end.progress == lines.back().after.progress && end.scene == lines.back().after.scene;
    }
};

TEST_P(KilledAnywhere, ReachesTheSameEnd) {
    ASSERT_GT(kills.size(), static_cast<std::size_t>(shards));
    for (std::size_t index = GetParam(); index < kills.size(); index += shards) {
        const Line& line = lines[kills[index].line];
        EXPECT_TRUE(recovers(kills[index]))
            << walkthroughFile << ':' << line.number << ": killed during " << line.command;
    }
}

INSTANTIATE_TEST_SUITE_P(, KilledAnywhere, testing::Range(0, KilledAnywhere::shards));

} // namespace
} // namespace vellmoor
