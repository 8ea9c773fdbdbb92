#pragma once

#include "engine/Time.hpp"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vellmoor {

/// Effects that are played one at a time, at random. A package is known by its address.
struct AmbientPackage {
    std::span<const std::string_view> effects;
};

inline constexpr auto birdSongs =
    std::to_array<std::string_view>({"vm2_sfx_birds1", "vm2_sfx_birds2", "vm2_sfx_birds3"});
inline constexpr AmbientPackage sfxAmbientBirds{birdSongs};

/// What the player hears in one place: its loops and ambient packages, each at its level.
struct Soundscape {
    struct Loop {
        std::string name;
        double factor = 1;
    };
    struct Ambience {
        const AmbientPackage* package;
        double factor = 1;
        Duration shortestPause{};
        Duration longestPause{};
    };

    std::vector<Loop> loops;
    std::vector<Ambience> ambience;
};

} // namespace vellmoor
