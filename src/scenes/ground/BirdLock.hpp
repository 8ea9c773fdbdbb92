#pragma once

#include "runtime/GameData.hpp"

namespace vellmoor {

/// The songbirds' lock on the buffet. Each bird has a button; only the bird whose button is pressed first sings its
/// side open, and the first press on the other button breaks the other bird for good. The state is the story's own
/// slots, so that the rules change exactly what is saved.
struct BirdLock {
    /// Also the mark kept of the side pressed first: 0 while neither has been.
    enum class Side { right = 1, left = 2 };
    enum class Press { sing, blink, breakBird, jangle };

    int& firstSide;
    bool& leftOpen;
    bool& rightOpen;
    bool& birdBroken;

    [[nodiscard]] bool& open(Side side) const { return side == Side::left ? leftOpen : rightOpen; }
    [[nodiscard]] bool isOpen() const { return leftOpen && rightOpen; }
    /// The bird of this side is the broken one.
    [[nodiscard]] bool isBroken(Side side) const { return birdBroken && firstSide != static_cast<int>(side); }

    /// Decides what a press on this side's button does, and changes the state to match.
    Press press(Side side) const {
        if (firstSide == 0) firstSide = static_cast<int>(side);
        if (firstSide == static_cast<int>(side)) {
            if (open(side)) return Press::blink;
            open(side) = true;
            return Press::sing;
        }
        if (birdBroken) return Press::jangle;
        birdBroken = true;
        return Press::breakBird;
    }
};

/// The lock as the story keeps it, for the buffet seen from the room and up close alike.
inline BirdLock birdLockOf(GameData& story) {
    return {story.audioLockFirstSide, story.audioLockLeftGreen, story.audioLockRightGreen, story.audioLockBirdBroken};
}

} // namespace vellmoor
