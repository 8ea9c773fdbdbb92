#pragma once

#include "engine/Geometry.hpp"

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace vellmoor {

/// A picture in memory: premultiplied red, green, blue and alpha, top row first.
struct Pixels {
    using Rgba = std::array<std::uint8_t, 4>;

    Pixels(int width, int height) : width(width), height(height), data(static_cast<std::size_t>(width) * height) {}

    /// Reads a PNG, or a JPEG with the alpha of its companion "NAME.alpha.png" if it has one. Throws if it cannot.
    static Pixels load(const std::filesystem::path& file);
    /// Reads only the file's header. Nothing if it is no picture.
    static std::optional<Vec2> sizeOf(const std::filesystem::path& file);
    void savePng(const std::filesystem::path& file) const;

    [[nodiscard]] Rgba at(int x, int y) const { return data.at(static_cast<std::size_t>(y) * width + x); }

    int width;
    int height;
    std::vector<Rgba> data;
    bool opaque = false;
};

} // namespace vellmoor
