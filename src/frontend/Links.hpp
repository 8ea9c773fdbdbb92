#pragma once

#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace vellmoor {

class Game;

/// The address that goes by this name in a links file, whose lines read "name address".
std::optional<std::string> findLink(std::istream& links, std::string_view name);

/// Shows the web page that "settings/links.txt" gives for this name.
void openLink(Game& game, std::string_view name);

} // namespace vellmoor
