#pragma once

#include "engine/Geometry.hpp"

namespace vellmoor {

enum class Blend { normal, add, screen };

/// Changes how one picture is filled in. `amount` and `vector` can be animated.
struct Filter {
    enum class Kind { none, swirl, bulge, zoomBlur, wobble, desaturate, linearWipe, brightness, straighten };

    Kind kind = Kind::none;
    /// The intensity, the amplitude, a wipe's progress or the angle, by kind.
    double amount = 0;
    Vec2 vector;
    double smoothness = 0;

    constexpr bool operator==(const Filter&) const = default;
    /// Whether it changes from frame to frame by itself, even when nothing else does.
    [[nodiscard]] constexpr bool isAlive() const { return kind == Kind::wobble; }

    /// Twists the middle by this many turns.
    static constexpr Filter swirl(double intensity) { return {Kind::swirl, intensity}; }
    /// 1 leaves the picture as it is; more swells its middle, less pinches it.
    static constexpr Filter bulge(double intensity) { return {Kind::bulge, intensity}; }
    static constexpr Filter zoomBlur(double intensity, Vec2 centre = {0.5, 0.5}) {
        return {Kind::zoomBlur, intensity, centre};
    }
    /// Ripples by itself, like a thing seen through water.
    static constexpr Filter wobble(double amplitude) { return {Kind::wobble, amplitude}; }
    static constexpr Filter desaturate(double intensity) { return {Kind::desaturate, intensity}; }
    /// Shows nothing at progress 0 and all at 1; the edge travels in `direction` as the progress grows.
    static constexpr Filter linearWipe(Vec2 direction, double smoothness, double progress) {
        return {Kind::linearWipe, progress, direction, smoothness};
    }
    static constexpr Filter brightness(double intensity) { return {Kind::brightness, intensity}; }
    /// Turns the picture inside its frame and enlarges it so that a window of this size stays filled.
    static constexpr Filter straighten(Vec2 size, double angle) { return {Kind::straighten, angle, size}; }
};

} // namespace vellmoor
