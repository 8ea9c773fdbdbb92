#pragma once

#include "runtime/GameData.hpp"

namespace vellmoor {

/// The microwave on the kitchen counter, as the story has left it: its door, and the block of ice with the arrow
/// frozen in it, melted or not. The knob plays no part here: without it the oven can still be opened and filled.
struct MicrowaveOven {
    bool doorOpen = false;
    bool iceIn = false;
    bool melted = false;
    bool arrowTaken = false;

    [[nodiscard]] static MicrowaveOven of(const GameData& story) {
        return {story.microwaveDoorOpen, story.iceInMicrowave, story.iceMelted, story.marbleArrowTaken};
    }

    /// What a tap into the oven does. The door will not shut on an empty oven, nor on the puddle once it has run.
    enum class Tap { openDoor, putIceIn, shutDoor, takeArrow, nothing };
    [[nodiscard]] Tap tap() const {
        if (!doorOpen) return Tap::openDoor;
        if (!iceIn) return Tap::putIceIn;
        if (!melted) return Tap::shutDoor;
        if (!arrowTaken) return Tap::takeArrow;
        return Tap::nothing;
    }

    /// The oven's light is on while the door is shut on what it holds.
    [[nodiscard]] bool lit() const { return !doorOpen && iceIn; }

    /// Which of the kitchen's six pictures of it shows, or 0 for the shut, empty oven of the room's own background.
    [[nodiscard]] int kitchenPicture() const {
        if (!iceIn) return doorOpen ? 1 : 0;
        if (!doorOpen) return melted ? 6 : 5;
        if (!melted) return 2;
        return arrowTaken ? 4 : 3;
    }
};

} // namespace vellmoor
