#pragma once

#include <string>
#include <string_view>

namespace vellmoor {

/// Knows the letters of the game's languages, whatever the machine's locale. Both texts are UTF-8.
std::string inCapitals(std::string_view text);

} // namespace vellmoor
