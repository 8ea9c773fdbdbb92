#pragma once

#include "engine/Director.hpp"
#include "engine/Node.hpp"

#include <utility>

namespace vellmoor {

/// A control of the HUD that slides along one axis, between its place and somewhere off the screen.
class SlidingButton {
public:
    /// A button waits for those that are leaving before it comes in.
    static constexpr Duration entryDelay = 300ms;
    static constexpr Duration entryTime = 400ms;

    /// `node` stands in its place when given, and starts out at `hidden` on the `axis`.
    SlidingButton(Node& node, double Vec2::*axis, double hidden)
        : node(node), coordinate(node.position.*axis), shown(std::exchange(coordinate, hidden)), hidden(hidden) {}

    void slideIn() { slideTo(shown, entryTime).after(entryDelay).ease(Ease::outQuad); }
    void slideOut(Duration time, Duration delay = 0ms) { slideTo(hidden, time).after(delay).ease(Ease::inQuad); }

    bool isInPlace() const { return coordinate == shown; }
    /// Or has left.
    bool isLeaving() const { return goal == hidden; }

    Node& node;

private:
    Animation slideTo(double place, Duration time) {
        goal = place;
        director.cancelAll();
        return director.animate(node, time).to(coordinate, goal);
    }

    double& coordinate;
    double shown;
    double hidden;
    double goal = hidden;
    Director director{node.engine};
};

} // namespace vellmoor
