#pragma once

#include <concepts>
#include <optional>

namespace vellmoor {

/// A point, a size or a pair of scales. The y axis points down, and angles are degrees clockwise.
struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(std::convertible_to<double> auto x, std::convertible_to<double> auto y)
        : x(static_cast<double>(x)), y(static_cast<double>(y)) {}

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }

    [[nodiscard]] double length() const;
    /// The direction, with 0 to the right.
    [[nodiscard]] double angle() const;
    [[nodiscard]] Vec2 rotated(double degrees) const;
};

/// An upright rectangle.
struct Bounds {
    Vec2 min;
    Vec2 max;

    static constexpr Bounds around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

    constexpr bool operator==(const Bounds&) const = default;
    [[nodiscard]] constexpr Vec2 size() const { return max - min; }
    [[nodiscard]] constexpr Vec2 centre() const { return (min + max) / 2; }
    [[nodiscard]] constexpr bool contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    [[nodiscard]] Bounds including(Vec2 point) const;
};

/// Four points, or an offset for each corner of a rectangle.
struct Corners {
    Vec2 topLeft;
    Vec2 bottomLeft;
    Vec2 bottomRight;
    Vec2 topRight;

    constexpr bool operator==(const Corners&) const = default;
    /// The point at `fraction` across and down.
    [[nodiscard]] Vec2 at(Vec2 fraction) const;
    [[nodiscard]] bool contains(Vec2 point) const;
    [[nodiscard]] Bounds bounds() const;
};

/// An affine map, given by where it takes the two axes and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns, then moves.
    static Transform of(Vec2 position, double rotation, Vec2 scale);

    constexpr bool operator==(const Transform&) const = default;
    constexpr Vec2 operator()(Vec2 p) const { return xAxis * p.x + yAxis * p.y + origin; }
    Corners operator()(const Corners& corners) const;
    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const;
    /// Nothing when the map flattens the plane.
    [[nodiscard]] std::optional<Transform> inverse() const;
};

struct Color {
    double red = 1;
    double green = 1;
    double blue = 1;

    constexpr bool operator==(const Color&) const = default;
    static constexpr Color grey(double level) { return {level, level, level}; }
    static constexpr Color bytes(int red, int green, int blue) { return {red / 255.0, green / 255.0, blue / 255.0}; }
};

inline constexpr Color white{1, 1, 1};
inline constexpr Color black{0, 0, 0};

} // namespace vellmoor
