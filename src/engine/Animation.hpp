#pragma once

#include "engine/Ease.hpp"
#include "engine/Geometry.hpp"
#include "engine/Time.hpp"
#include "engine/Timer.hpp"

#include <functional>

namespace vellmoor {

class Node;

/// Describes, in one chain of calls, an animation that `Director::animate` has just started:
///
///     animate(flag, 600ms).fadeTo(1).after(1600ms).holdingBusy().then([this] { leave(); });
///
/// It writes nothing until its delay is over and starts from the values that it finds then. Keep it as a `Timer` to
/// cancel it.
class Animation : public Timer {
public:
    Animation(std::weak_ptr<Task> task, Node& target) : Timer(std::move(task)), target(&target) {}

    Animation fadeTo(double alpha);
    Animation moveTo(Vec2 position);
    Animation moveBy(Vec2 offset);
    Animation xTo(double x);
    Animation yTo(double y);
    Animation scaleTo(double both) { return scaleTo({both, both}); }
    Animation scaleTo(Vec2 scale);
    Animation rotateTo(double degrees);
    Animation rotateBy(double degrees);

    /// Any other property of the animated object: `.to(door.corners.topRight, {0, 10}).to(door.filter.amount, 1)`.
    Animation to(double& property, double goal);
    Animation to(Vec2& property, Vec2 goal);
    Animation to(Color& property, Color goal);
    Animation to(Corners& property, const Corners& goal);

    Animation after(Duration delay);
    Animation ease(Ease curve);
    /// Keeps `busy` raised from now until just before the completion is called.
    Animation holdingBusy();
    Animation then(std::function<void()> completion);

private:
    Animation track(double& property, double goal, bool relative);

    Node* target;
};

} // namespace vellmoor
