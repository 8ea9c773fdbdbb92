/*
 * Takes its texture from the engine by name and hands it to the quad; while there is no texture,
 * nothing is drawn.
 */
#include "engine/Image.hpp"

#include "engine/Engine.hpp"

namespace vellmoor {

Image::Image(Engine& engine, std::string_view picture) : Shape(engine, {}), texture(engine.picture(picture)) {
    size = pictureSize();
}

void Image::setPicture(std::string_view picture) { texture = engine.picture(picture); }

Vec2 Image::pictureSize() const { return texture ? texture->size() : Vec2(); }

bool Image::fill(Quad& quad) const {
    quad.texture = texture;
    return texture != nullptr;
}

} // namespace vellmoor
