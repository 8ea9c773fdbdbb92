#pragma once

#include "platform/GlTexture.hpp"

#include <filesystem>

namespace vellmoor {

/// A picture file, decoded when it is first drawn.
class PictureTexture : public GlTexture {
public:
    PictureTexture(std::filesystem::path file, Vec2 size) : file(std::move(file)), extent(size) {}

    [[nodiscard]] Vec2 size() const override { return extent; }
    void bind(double scale) override;
    [[nodiscard]] bool isOpaque() const override { return opaque; }

private:
    std::filesystem::path file;
    Vec2 extent;
    bool opaque = false;
    bool hasMipmaps = false;
};

} // namespace vellmoor
