/*
 * Hangs two mirrored ropes and moves them as a pair, faking an endless run by jumping back one
 * length at a time.
 */
#include "scenes/common/DumbwaiterRopes.hpp"

namespace vellmoor {
namespace {

constexpr std::string_view ropePicture = "vm2_closeup_dumbwaiter_rope.png";
constexpr double ropeLength = 487;
/// A run starts with the joint just above the view and ends one length lower, where the rope looks as it began.
constexpr double runFromY = 320;
constexpr double runToY = runFromY + ropeLength + 1;
constexpr Duration oneLength = 300ms;

} // namespace

// The initialisers of left and right call hang, which uses place, so place has to stay declared
// before them.
DumbwaiterRopes::DumbwaiterRopes(Place& place, Group& shaft, double leftX, double rightX)
    : place(place), left(hang(shaft, leftX)), right(hang(shaft, rightX)) {
    right.scale.x = -1;
}

Group& DumbwaiterRopes::hang(Group& shaft, double x) {
    Group& rope = shaft.addGroup({x, restingY});
    place.overlay(rope, ropePicture, {0, 0}, true);
    place.overlay(rope, ropePicture, {0, -ropeLength}, true);
    return rope;
}

void DumbwaiterRopes::moveTo(double y, Duration time, Duration delay, Ease ease) {
    for (Group* side : {&left, &right}) place.animate(*side, time).after(delay).yTo(y).ease(ease);
}

void DumbwaiterRopes::runDown(Duration delay) {
    constexpr Duration gatheringSpeed = 600ms;
    moveTo(runToY, gatheringSpeed, delay, Ease::inQuad);
    // With no delay, the runs start at 600, 900 and 1200 ms and end at 1500. Each puts the joint
    // back to 320 and takes it down to 808, as the speeding-up did.
    for (int run = 0; run < 3; ++run) place.after(delay + gatheringSpeed + run * oneLength, [this] { runOneLength(); });
}

void DumbwaiterRopes::runOneLength() {
    for (Group* side : {&left, &right}) {
        side->position.y = runFromY;
        place.animate(*side, oneLength).yTo(runToY);
    }
}

} // namespace vellmoor
