#pragma once

#include "engine/Geometry.hpp"

#include <cmath>
#include <numbers>

namespace vellmoor {

/// The fan's pull string, circling under the spinning blades. It hangs from a point on the fan's arm that goes round
/// a vertical axis, and is drawn in perspective, so it swings wide at the sides and tucks in as it passes behind.
/// The swing advances a fixed step each frame: the game runs at its fixed 60 steps a second.
class PullStringSwing {
public:
    /// Where the string's picture stands, and how far it is turned from upright, in degrees.
    struct Pose {
        Vec2 centre;
        Vec2 hook;
        double rotation;
    };

    /// The fan turns a little faster than the swing's own step reads: every angle is scaled by this.
    static constexpr double angleFactor = 1.14;
    static constexpr double anglePerFrame = 0.05 * angleFactor;

    /// One frame on.
    Pose step() {
        angle += anglePerFrame;
        return pose();
    }

    [[nodiscard]] Pose pose() const {
        const Vec2 hook = project(hookPoint);
        const Vec2 centre = project(stringPoint) + Vec2{0, drop};
        const Vec2 along = centre - hook;
        const double turned = std::atan2(along.y, along.x) * 180 / std::numbers::pi - 90;
        return {centre, hook, turned};
    }

    [[nodiscard]] double swingAngle() const { return angle; }

private:
    struct Point3 {
        double x, y, z;
    };

    /// The fan-space points the string hangs from and is drawn about.
    static constexpr Point3 hookPoint{120, 50, 0};
    static constexpr Point3 stringPoint{150, 50, 0};
    static constexpr double viewingDistance = 400;
    static constexpr Vec2 axis{435, 10};
    /// The string's picture hangs this much below its point on the arm.
    static constexpr double drop = 35;

    /// Turns a point about the fan's vertical axis, and sees it from the viewing distance.
    [[nodiscard]] Vec2 project(Point3 p) const {
        const double a = angle * angleFactor;
        const double x = p.x * std::cos(a) + p.z * std::sin(a);
        const double z = p.z * std::cos(a) - p.x * std::sin(a);
        const double s = viewingDistance / (viewingDistance + z);
        return axis + Vec2{x * s, p.y * s};
    }

    double angle = 0;
};

} // namespace vellmoor
