#pragma once

#include "engine/Platform.hpp"
#include "platform/PictureReader.hpp"

#include <filesystem>
#include <map>

namespace vellmoor {

/// Makes the textures that `Renderer` draws. Those who show the same picture share one.
class GlGraphics : public Graphics {
public:
    explicit GlGraphics(const std::filesystem::path& assets) : images(assets / "images") {}

    std::shared_ptr<Texture> picture(std::string_view name) override;
    std::shared_ptr<Texture> lettering(std::string_view text, const TextStyle& style) override;

private:
    struct Known {
        std::optional<Vec2> size;
        std::weak_ptr<Texture> texture;
    };

    std::filesystem::path images;
    std::map<std::string, Known, std::less<>> pictures;
    /// Two beside the drawing: a scene's fade-out leaves time enough for them to read what it will show.
    PictureReader reader{2};
};

} // namespace vellmoor
