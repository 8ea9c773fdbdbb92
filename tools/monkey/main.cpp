#include "folders/BuildFolders.hpp"
#include "monkey/Monkey.hpp"
#include "platform/Headless.hpp"
#include "scenes/Catalogue.hpp"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>
#include <iostream>

#include <unistd.h>

using namespace vellmoor;

namespace {

/// The commands of the present game. It is global so that even a crash can print it.
std::string replay;

extern "C" void printReplayAndExit(int /*signal*/) {
    [[maybe_unused]] const auto written = ::write(STDOUT_FILENO, replay.data(), replay.size());
    std::_Exit(1);
}

/// While it lives, a crash prints the replay of the present game. A sanitizer's report after `main`, such as of a
/// leak, belongs to no game, and by then `replay` is gone.
struct ReplayOnCrash {
    ReplayOnCrash() {
        std::signal(SIGABRT, printReplayAndExit);
#ifndef __SANITIZE_ADDRESS__
        std::signal(SIGSEGV, printReplayAndExit);
#endif
    }
    ReplayOnCrash(const ReplayOnCrash&) = delete;
    ReplayOnCrash& operator=(const ReplayOnCrash&) = delete;
    ~ReplayOnCrash() {
        std::signal(SIGABRT, SIG_DFL);
        std::signal(SIGSEGV, SIG_DFL);
    }
};

} // namespace

/// Makes a sanitizer's report end in SIGABRT. NOLINTBEGIN(readability-identifier-naming)
extern "C" const char* __asan_default_options() { return "abort_on_error=1"; }
extern "C" const char* __ubsan_default_options() { return "abort_on_error=1:print_stacktrace=1"; }
// NOLINTEND(readability-identifier-naming)

int main(int argc, char** argv) {
    std::uint64_t seed = 1;
    int inputs = 120;
    int rounds = 1;
    std::string only;
    CLI::App app("Plays every scene at random. On a failure it prints a script for playtest that replays it.");
    app.add_option("--seed", seed, "Another seed plays other games");
    app.add_option("--inputs", inputs, "Taps and drags in each game");
    app.add_option("--rounds", rounds, "Games for each scene");
    app.add_option("--only", only, "Only the scenes whose name holds this");
    CLI11_PARSE(app, argc, argv);
    const ReplayOnCrash printsTheReplay;

    const SceneCatalogue scenes = allScenes();
    Headless machine(assetsFolder(), Device{});
    Random seeds(seed);
    long touches = 0;
    for (int round = 0; round < rounds; ++round)
        for (const SceneId scene : scenes.built()) {
            const int gameSeed = seeds.between(0, 999'999'999);
            if (nameOf(scene).find(only) == std::string_view::npos) continue;
            replay = fmt::format("# playtest --seed {}\n", gameSeed);
            machine.soundsStarted.clear();
            try {
                Monkey monkey(machine.platform(), assetsFolder(), scenes, gameSeed, [&](const std::string& line) {
                    replay += line + '\n';
                    touches += line.starts_with("tap") || line.starts_with("drag");
                });
                monkey.scrambleStory();
                monkey.play(scene, inputs);
            } catch (const std::exception& error) {
                std::cout << replay;
                std::cerr << nameOf(scene) << ": " << error.what() << '\n';
                return 1;
            }
        }
    std::cerr << touches << " taps and drags broke nothing\n";
    return touches > 0 ? 0 : 1;
}
