/*
 * Maps points and rectangles between coordinate systems. A `Transform` made from position,
 * rotation and scale can be multiplied with an outer one, applied to four corners, or inverted to
 * bring a point back. A turned rectangle is no longer upright, so it stays `Corners` until
 * `bounds` boxes it.
 */
#include "engine/Geometry.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace vellmoor {
namespace {

constexpr double radiansPerDegree = std::numbers::pi / 180;

} // namespace

double Vec2::length() const { return std::hypot(x, y); }

double Vec2::angle() const { return std::atan2(y, x) / radiansPerDegree; }

Vec2 Vec2::rotated(double degrees) const {
    if (degrees == 0) return *this;
    const double sine = std::sin(degrees * radiansPerDegree), cosine = std::cos(degrees * radiansPerDegree);
    // As y points down, this turns clockwise: (1, 0) by 90 degrees becomes (0, 1), straight down.
    return {x * cosine - y * sine, x * sine + y * cosine};
}

Bounds Bounds::including(Vec2 point) const {
    return {{std::min(min.x, point.x), std::min(min.y, point.y)}, {std::max(max.x, point.x), std::max(max.y, point.y)}};
}

Vec2 Corners::at(Vec2 fraction) const {
    const Vec2 top = topLeft + (topRight - topLeft) * fraction.x;
    const Vec2 bottom = bottomLeft + (bottomRight - bottomLeft) * fraction.x;
    return top + (bottom - top) * fraction.y;
}

bool Corners::contains(Vec2 point) const {
    // Counts the edges that a ray to the right crosses, which also serves a quadrilateral turned inside out.
    const std::array ring{topLeft, bottomLeft, bottomRight, topRight, topLeft};
    bool inside = false;
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec2 a = ring[i], b = ring[i + 1];
        // A corner level with the point counts as above it, so two edges that meet there are not
        // miscounted. A level edge fails the first test, which keeps the divisor from being zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
            inside = !inside;
    }
    return inside;
}

Bounds Corners::bounds() const {
    return Bounds{topLeft, topLeft}.including(bottomLeft).including(bottomRight).including(topRight);
}

Transform Transform::of(Vec2 position, double rotation, Vec2 scale) {
    return {Vec2(scale.x, 0).rotated(rotation), Vec2(0, scale.y).rotated(rotation), position};
}

Corners Transform::operator()(const Corners& corners) const {
    const Transform& map = *this;
    return {map(corners.topLeft), map(corners.bottomLeft), map(corners.bottomRight), map(corners.topRight)};
}

Transform Transform::operator*(const Transform& inner) const {
    // Axes are directions, so the origin must not be added to them.
    const auto turn = [&](Vec2 v) { return xAxis * v.x + yAxis * v.y; };
    return {turn(inner.xAxis), turn(inner.yAxis), (*this)(inner.origin)};
}

std::optional<Transform> Transform::inverse() const {
    const double determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (std::abs(determinant) < 1e-12) return std::nullopt;
    Transform result{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {}};
    // `result` still has a zero origin here, so only its axes apply. Scale 2 at (10, 0) gives (-5,
    // 0).
    result.origin = -result(origin);
    return result;
}

} // namespace vellmoor
