#pragma once

#include "scenes/common/Place.hpp"

#include <optional>

namespace vellmoor {

/// One of the three little robots that hide about the house, blinking until a tap finds it. Each can be found once;
/// the game counts the finds over all three, and they lead to nothing beyond a word.
class HidingRobot {
public:
    /// Builds the robot in `parent` and starts its blinking. The blinking stops when the scene cleans up.
    HidingRobot(Place& room, Group& parent, Vec2 at, bool& found);

    /// Counts the find and saves it, then plays `runAway` (which animates `group` and returns its last animation)
    /// with `busy` held, and says so: with `message`, or else by how many robots have been found so far.
    void find(const std::function<Animation()>& runAway, std::optional<Text> message = {});

    Group& group;
    Image& body;
    Image& eyes;

private:
    void blink();
    void stopBlinking();
    [[nodiscard]] Text countedMessage() const;

    Place& room;
    bool& found;
    bool alive = true;
    Timer blinkSound;
};

} // namespace vellmoor
