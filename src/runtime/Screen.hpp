#pragma once

#include "engine/Platform.hpp"

namespace vellmoor {

/// Scenes are laid out in this area, which every screen shows whole.
inline constexpr Vec2 sceneArea{960, 640};
inline constexpr Vec2 sceneCentre = sceneArea / 2;
/// Backgrounds overhang the area, to fill the margins of wider and taller screens.
inline constexpr Vec2 sceneArtSize{1440, 726};

/// How the game fits one device. Lengths are in its pixels.
struct Screen {
    explicit Screen(const Device& device);

    /// The HUD's picture for this screen: `hudPicture("pen", ".png")` may be "pen@2x.png".
    std::string hudPicture(std::string_view stem, std::string_view ending = ".png") const;

    Vec2 size;
    Insets insets;
    bool isDesktop;

    std::string_view scaleFactor; ///< "", "@2x", "@3x" or "@4x".
    double retinaMultiplier = 1;  ///< Pixels to one unit of the HUD.

    double sceneScale;
    Vec2 sceneOffset;
    /// How far a control at the scene's top or bottom edge may move out into the margin.
    double yShift;
};

} // namespace vellmoor
