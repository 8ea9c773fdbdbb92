/*
 * Looks a name up in the links file, read afresh at each call, and opens its address. A file that
 * cannot be read ends like an unknown name: reported as missing.
 */
#include "frontend/Links.hpp"

#include "hud/Game.hpp"

#include <fstream>
#include <sstream>

namespace vellmoor {

std::optional<std::string> findLink(std::istream& links, std::string_view name) {
    for (std::string line; std::getline(links, line);) {
        std::string key, address;
        // Skips lines of fewer than two words; the first match wins.
        if (std::istringstream(line) >> key >> address && key == name) return address;
    }
    return std::nullopt;
}

void openLink(Game& game, std::string_view name) {
    std::ifstream links(game.assets / "settings" / "links.txt");
    if (const auto address = findLink(links, name)) game.engine.system.openLink(*address);
    else game.engine.system.reportMissing("link " + std::string(name));
}

} // namespace vellmoor
