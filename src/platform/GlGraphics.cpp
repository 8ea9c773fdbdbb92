/*
 * Hands out textures by picture name, reading each picture through the reader only while no one
 * holds its texture, and makes new lettering for every request.
 */
#include "platform/GlGraphics.hpp"

#include "platform/LetteringTexture.hpp"
#include "platform/PictureTexture.hpp"
#include "platform/Pixels.hpp"

namespace vellmoor {

std::shared_ptr<Texture> GlGraphics::picture(std::string_view name) {
    auto entry = pictures.find(name);
    // A name without a size is remembered too, so later requests for it return null without
    // another look at the disk.
    if (entry == pictures.end()) entry = pictures.emplace(name, Known{Pixels::sizeOf(images / name)}).first;
    Known& known = entry->second;
    if (!known.size) return nullptr;

    auto texture = known.texture.lock();
    if (!texture) known.texture = texture = std::make_shared<PictureTexture>(reader.read(images / name), *known.size);
    return texture;
}

std::shared_ptr<Texture> GlGraphics::lettering(std::string_view text, const TextStyle& style) {
    return std::make_shared<LetteringTexture>(text, style);
}

} // namespace vellmoor
