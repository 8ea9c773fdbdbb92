#pragma once

#include "engine/Platform.hpp"

namespace vellmoor {

/// "desktop", or a simulated "phone" or "tablet". Nothing for any other name.
std::optional<Device> deviceNamed(std::string_view name);

/// The bare code that the game knows a locale's language by: ("de", "DE") gives "de", ("zh", "CN") "zh_Hans".
std::string languageCode(std::string_view language, std::string_view country);

/// Whether it is safe to hand to a browser: http or https, and nothing that a launcher could take for more.
bool isWebAddress(std::string_view address);

} // namespace vellmoor
