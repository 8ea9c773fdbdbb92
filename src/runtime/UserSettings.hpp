#pragma once

#include "runtime/MapLocation.hpp"
#include "runtime/Phases.hpp"
#include "text/Language.hpp"

#include <string>

namespace vellmoor {

/// The player's preferences and place in the game, in the order of the lines of "userdata.txt".
struct UserSettings {
    static constexpr int lastStoryPhase = static_cast<int>(StoryPhase::closing);

    bool gameStarted = false; ///< The opening story has been seen, so the main menu offers Continue.
    double musicVolume = 0.7;
    double soundVolume = 1;
    std::string rememberedRoom{"vm2_frontyard1"};
    Language language = english;
    int currentJournalPage = 1; ///< A position among the unlocked pages, from 1.
    int storyPhase = 1;         ///< A `StoryPhase`, by its number.
    MapLocation currentMapLocation = MapLocation::frontYard1;
    std::string spareUserSetting = "nil";

    /// Whatever is missing or impossible keeps its new-game value.
    static UserSettings parse(std::string_view file);
    std::string serialize() const;

    /// The same preferences, at the start of a new game.
    UserSettings forNewGame() const;

    bool operator==(const UserSettings&) const = default;
};

} // namespace vellmoor
