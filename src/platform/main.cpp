/*
 * Reads the command line, then builds the desktop, the save folder, the engine and the game on top
 * of one another, and hands control to the desktop's loop. An exception from any of these ends in
 * one line on standard error and exit status 1.
 */
#include "hud/Game.hpp"
#include "platform/Desktop.hpp"
#include "platform/Devices.hpp"
#include "platform/DiskFolder.hpp"
#include "scenes/Catalogue.hpp"

#include <CLI/CLI.hpp>

#include <iostream>
#include <random>

using namespace vellmoor;

int main(int argc, char** argv) {
    bool fullscreen = false;
    std::string device = "desktop";
    std::filesystem::path saveFolder;

    CLI::App app("Return to Vellmoor, a point-and-click adventure.", "vellmoor");
    app.set_version_flag("--version", "Return to Vellmoor " VELLMOOR_VERSION);
    app.add_flag("--fullscreen", fullscreen, "Fill the screen");
    app.add_option("--simulate", device, "Play as on a touch device")->check(CLI::IsMember({"phone", "tablet"}));
    app.add_option("--saves", saveFolder, "Keep the saved game here, not in ~/.local/share/vellmoor")->type_name("DIR");
    // Returns from main by itself after --help, --version or a bad option, before a window is
    // opened.
    CLI11_PARSE(app, argc, argv);

    try {
        const std::filesystem::path assets = Desktop::findAssets();
        Desktop desktop(assets, deviceNamed(device).value(), fullscreen);
        DiskFolder saves(saveFolder.empty() ? Desktop::documentsFolder() : saveFolder);
        Engine engine(desktop.platform(), std::random_device()());
        // Declared last, so it is destroyed first, while the engine and the folder it was given
        // still exist.
        const Game game(engine, saves, assets, allScenes());
        desktop.run(engine);
    } catch (const std::exception& error) {
        std::cerr << "vellmoor: " << error.what() << '\n';
        return 1;
    }
}
