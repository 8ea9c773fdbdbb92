#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace vellmoor {

/// The game is not as a script expects it.
class PlayError : public std::runtime_error {
public:
    PlayError(std::string_view expected, std::string_view found)
        : runtime_error("expected " + std::string(expected) + ", found " + std::string(found)) {}
};

} // namespace vellmoor
