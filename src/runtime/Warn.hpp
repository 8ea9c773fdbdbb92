#pragma once

#include <cstdio>
#include <string>

namespace vellmoor {

/// One line on standard error, for trouble that the game plays on through.
inline void warn(const std::string& message) { std::fprintf(stderr, "vellmoor: %s\n", message.c_str()); }

} // namespace vellmoor
