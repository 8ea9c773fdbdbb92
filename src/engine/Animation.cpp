/*
 * Fills in the record of a task that the clock already holds. Each call reaches it through a weak
 * pointer and returns a copy of the same handle, so a chain edits one task, and calls made once
 * the task is gone change nothing. Points, colours and corners are split into single numbers,
 * which all end up in `track`.
 */
#include "engine/Animation.hpp"

#include "engine/Node.hpp"
#include "engine/Task.hpp"

namespace vellmoor {

Animation Animation::fadeTo(double alpha) { return to(target->alpha, alpha); }

Animation Animation::moveTo(Vec2 position) { return to(target->position, position); }

// The offset counts from the position found when the delay is over: if x is 10 by then, an offset
// of 5 ends at 15.
Animation Animation::moveBy(Vec2 offset) {
    return track(target->position.x, offset.x, true).track(target->position.y, offset.y, true);
}

Animation Animation::xTo(double x) { return to(target->position.x, x); }

Animation Animation::yTo(double y) { return to(target->position.y, y); }

Animation Animation::scaleTo(Vec2 scale) { return to(target->scale, scale); }

Animation Animation::rotateTo(double degrees) { return to(target->rotation, degrees); }

Animation Animation::rotateBy(double degrees) { return track(target->rotation, degrees, true); }

Animation Animation::to(double& property, double goal) { return track(property, goal, false); }

Animation Animation::to(Vec2& property, Vec2 goal) { return to(property.x, goal.x).to(property.y, goal.y); }

Animation Animation::to(Color& property, Color goal) {
    return to(property.red, goal.red).to(property.green, goal.green).to(property.blue, goal.blue);
}

Animation Animation::to(Corners& property, const Corners& goal) {
    return to(property.topLeft, goal.topLeft)
        .to(property.bottomLeft, goal.bottomLeft)
        .to(property.bottomRight, goal.bottomRight)
        .to(property.topRight, goal.topRight);
}

// Keeps the property's address, so the property must outlast the animation. Tracks are written in
// order, so of two on one property the later wins.
Animation Animation::track(double& property, double goal, bool relative) {
    if (const auto record = task.lock()) record->tracks.push_back({&property, goal, relative});
    return *this;
}

// Replaces an earlier delay; two calls do not add up.
Animation Animation::after(Duration delay) {
    if (const auto record = task.lock()) record->delay = delay;
    return *this;
}

Animation Animation::ease(Ease curve) {
    if (const auto record = task.lock()) record->ease = curve;
    return *this;
}

Animation Animation::holdingBusy() {
    Timer::holdingBusy();
    return *this;
}

// An empty function leaves an earlier completion in place; any other replaces it.
Animation Animation::then(std::function<void()> completion) {
    if (const auto record = task.lock(); record && completion)
        record->callback = std::make_shared<std::function<void()>>(std::move(completion));
    return *this;
}

} // namespace vellmoor
