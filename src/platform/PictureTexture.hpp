#pragma once

#include "platform/GlTexture.hpp"
#include "platform/Pixels.hpp"

#include <filesystem>

namespace vellmoor {

/// A picture file, decoded when it is first drawn.
class PictureTexture : public GlTexture {
public:
    PictureTexture(std::filesystem::path file, Vec2 size) : file(std::move(file)), extent(size) {}

    [[nodiscard]] Vec2 size() const override { return extent; }
    void bind(double scale) override;
    [[nodiscard]] bool isOpaque() const override { return opaque; }
    [[nodiscard]] bool isUnprepared() const override { return !uploaded && !decoded; }
    void prepare() override;
    void reserve() override;
    [[nodiscard]] std::size_t pixelCount() const override {
        return static_cast<std::size_t>(extent.x) * static_cast<std::size_t>(extent.y);
    }

private:
    std::filesystem::path file;
    Vec2 extent;
    /// Read from the file, and not yet given to OpenGL.
    std::optional<Pixels> decoded;
    bool reserved = false;
    bool uploaded = false;
    bool opaque = false;
    bool hasMipmaps = false;
};

} // namespace vellmoor
