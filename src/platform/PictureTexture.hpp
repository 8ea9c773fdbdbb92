#pragma once

#include "platform/GlTexture.hpp"
#include "platform/PictureReader.hpp"

namespace vellmoor {

/// A picture file, read ahead as soon as it is made, and decoded when it is first drawn if that has not finished.
class PictureTexture : public GlTexture {
public:
    PictureTexture(std::shared_ptr<PictureReader::Reading> reading, Vec2 size)
        : reading(std::move(reading)), extent(size) {}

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
    std::shared_ptr<PictureReader::Reading> reading;
    Vec2 extent;
    /// Read from the file, and not yet given to OpenGL.
    std::optional<Pixels> decoded;
    bool reserved = false;
    bool uploaded = false;
    bool opaque = false;
    bool hasMipmaps = false;
};

} // namespace vellmoor
