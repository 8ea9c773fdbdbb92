#pragma once

namespace vellmoor {

/// The chapters of the story, in the order the player lives them. `UserSettings::storyPhase` keeps one as its
/// number, which is what "userdata.txt" holds, and Continue in the main menu chooses the music by it.
enum class StoryPhase : int {
    arrival = 1,  ///< From a new game until Grandpa has the alarm clock.
    lightsOut,    ///< The house is dark, and the bulldozer stands in the grounds.
    fuseFitted,   ///< Out of the lab with the new fuse in: the time machine can go.
    oldHouse,     ///< In the house of 1999.
    radioPlaying, ///< In the house of 1999, with its radio on.
    crashLanded,  ///< Home again, beside the wrecked machine.
    closing,      ///< The closing scenes, from the newspaper on.
};

/// The two values of the story slot `housePowerPhase`, which also number each room's lit ("_bg1") and dark ("_bg2")
/// pictures.
enum HousePower : int {
    houseLit = 1,
    houseDark = 2,
};

} // namespace vellmoor
