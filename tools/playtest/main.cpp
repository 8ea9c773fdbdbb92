/*
 * Plays one script from a file or standard input on a machine without window or sound, or lists
 * the scenes that are built. The options choose the device, language, save folder and seed, from
 * which play puts together the machine, the player and the script. A failure goes to standard
 * error and makes the exit code 1.
 */
#include "folders/BuildFolders.hpp"
#include "platform/Devices.hpp"
#include "platform/DiskFolder.hpp"
#include "platform/Headless.hpp"
#include "playtest/Script.hpp"
#include "playtest/TemporaryFolder.hpp"
#include "scenes/Catalogue.hpp"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

using namespace vellmoor;

namespace {

struct Options {
    std::string device = "desktop";
    std::string language = "en";
    std::filesystem::path saves;
    std::uint64_t seed = 1;
    std::string script;
    bool list = false;
};

std::optional<std::string> play(const Options& options) {
    std::ifstream file;
    // For "-" the file stays closed, which is what later selects standard input.
    if (options.script != "-") {
        file.open(options.script);
        if (!file) return options.script + ": cannot be read";
    }

    // value() relies on the check in main, which lets through only the three device names listed
    // there.
    Device device = deviceNamed(options.device).value();
    device.language = options.language;
    Headless machine(assetsFolder(), device);

    // Declared before the saves and the player, so that it is destroyed after them and the folder
    // outlasts its users. It is made even when --saves names another.
    const TemporaryFolder scratch;
    DiskFolder saves(options.saves.empty() ? scratch.path() : options.saves, DiskFolder::Survives::crash);
    Player player(machine.platform(), saves, assetsFolder(), allScenes(), options.seed);
    Script script(player, [&](Engine& engine, const auto& path) { machine.screenshot(engine).savePng(path); });
    return script.run(file.is_open() ? file : std::cin, options.script);
}

} // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App app("Plays Return to Vellmoor from a script, with no window and no sound.");
    app.add_option("--device", options.device, "The screen to play on")
        ->check(CLI::IsMember({"desktop", "phone", "tablet"}));
    app.add_option("--language", options.language, "The system's language, which a first start follows");
    app.add_option("--saves", options.saves, "The save folder, instead of a temporary one");
    app.add_option("--seed", options.seed, "Fixes the game's chances");
    auto* task = app.add_option_group("What to do");
    task->add_option("script", options.script, "A play script, or - for standard input");
    task->add_flag("--list", options.list, "Name every scene and item view");
    // Exactly one of the two: a script together with --list is refused, and so is neither.
    task->require_option(1);
    CLI11_PARSE(app, argc, argv);

    if (options.list) {
        for (const SceneId scene : allScenes().built()) std::cout << nameOf(scene) << '\n';
        return 0;
    }
    const auto failure = play(options);
    if (failure) std::cerr << *failure << '\n';
    return failure ? 1 : 0;
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 1;
}
