#pragma once

#include "runtime/Screen.hpp"

namespace vellmoor {

/// How one scene gives way to the next. Use the named ones below.
struct Transition {
    enum class Kind { cut, fade, zoomAndFade, fadeToColor, slide };

    Kind kind = Kind::cut;
    Vec2 point; ///< What a zoom closes in on, or where the new scene of a slide starts.
    Duration slideTime{};
    Color color = black;
};

/// The new scene is there on the next frame.
inline constexpr Transition noEffect{};
inline constexpr Transition fade{.kind = Transition::Kind::fade};

/// The old scene grows towards `point`, usually the tapped hotspot, while the new one fades in over it.
constexpr Transition zoomAndFade(Vec2 point) { return {.kind = Transition::Kind::zoomAndFade, .point = point}; }

/// The scenes change behind a cover, and the player can act while it clears.
constexpr Transition fadeToColor(Color color = black) {
    return {.kind = Transition::Kind::fadeToColor, .color = color};
}

// A slide is named after the way that the player turns: with `slideRight` the new scene comes in from the right.
inline constexpr Transition slideRight{Transition::Kind::slide, {sceneArtSize.x, 0}, 1000ms};
inline constexpr Transition slideLeft{Transition::Kind::slide, {-sceneArtSize.x, 0}, 1000ms};
inline constexpr Transition slideUp{Transition::Kind::slide, {0, -sceneArtSize.y}, 900ms};
inline constexpr Transition slideDown{Transition::Kind::slide, {0, sceneArtSize.y}, 900ms};
inline constexpr Transition slideDown2Screens{Transition::Kind::slide, {0, 2 * sceneArtSize.y}, 1800ms};

} // namespace vellmoor
