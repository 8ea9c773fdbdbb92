/*
 * Runs a chain of blinks, each starting the next once the eyes reopen, until a find or the scene's
 * clean-up breaks it. The room holds callbacks into the robot, so the robot must last until that
 * clean-up.
 */
#include "scenes/common/HidingRobot.hpp"

namespace vellmoor {

HidingRobot::HidingRobot(Place& room, Group& parent, Vec2 at, bool& found)
    : group(parent.addGroup(at)), body(group.addImage("vm2_hidingrobot.png")),
      eyes(group.addImage("vm2_library_movingrobot_eyes.png", {-5, -54})), room(room), found(found) {
    blink();
    room.atCleanUp([this] { stopBlinking(); });
}

void HidingRobot::find(const std::function<Animation()>& runAway, std::optional<Text> message) {
    // Counted first, since remember saves the game data, and one save then holds both the count
    // and the flag.
    room.gameData.hidingRobotsFound += 1;
    room.remember(found);
    room.playSFX("vm2_sfx_robot_run");
    runAway().holdingBusy().then([this, message] {
        stopBlinking();
        room.popText(message.value_or(countedMessage()));
    });
}

// The eyes close at a moment of their own choosing, every half second to two seconds.
void HidingRobot::blink() {
    // A wait of 700 ms closes the eyes from 700 to 800 and opens them from 800 to 900, when the
    // next wait is drawn.
    const Duration wait = room.engine.random.between(500, 2000) * 1ms;
    blinkSound = room.after(wait, [this] {
        if (alive) room.playSFX("vm2_sfx_robot_blink", 0.2);
    });
    room.animate(eyes, 100ms).fadeTo(0).after(wait);
    room.animate(eyes, 100ms).fadeTo(1).after(wait + 100ms).then([this] {
        if (alive) blink();
    });
}

void HidingRobot::stopBlinking() {
    alive = false;
    blinkSound.cancel();
    room.cancelAnimationsOf(eyes);
}

Text HidingRobot::countedMessage() const {
    switch (room.gameData.hidingRobotsFound) {
    case 1: return Text::robotFoundOnce;
    case 2: return Text::robotFoundTwice;
    default: return Text::robotGetsAway;
    }
}

} // namespace vellmoor
