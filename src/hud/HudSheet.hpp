#pragma once

#include "engine/Engine.hpp"
#include "engine/Sprite.hpp"

#include <cmath>

namespace vellmoor {

/// A sheet of the HUD, with its frames measured from the picture, which has another size at every scale.
inline Sheet hudSheet(Engine& engine, std::string picture, int columns, int rows) {
    Sheet sheet{.picture = std::move(picture), .frameSize = {1, 1}};
    if (const auto texture = engine.picture(sheet.picture))
        sheet.frameSize = Vec2(std::floor(texture->size().x / columns), std::floor(texture->size().y / rows)) -
                          Vec2(2, 2) * sheet.border;
    return sheet;
}

} // namespace vellmoor
