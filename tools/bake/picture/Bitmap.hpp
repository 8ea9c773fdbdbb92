#pragma once

#include <cairo.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vellmoor::bake {

/// Premultiplied, in the byte order of Cairo's ARGB32 on a little-endian machine.
struct Pixel {
    std::uint8_t b = 0, g = 0, r = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

struct Bitmap {
    Bitmap(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    [[nodiscard]] const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// Draws straight into the pixels.
    [[nodiscard]] Canvas canvas();
    /// What lies outside the bitmap comes out transparent.
    [[nodiscard]] Bitmap cropped(int left, int top, int newWidth, int newHeight) const;
    /// The smallest box around the pixels that are not transparent.
    [[nodiscard]] std::optional<Box> inkBounds() const;

    void drawOver(const Bitmap& top, int x = 0, int y = 0);
    /// Multiplies the colours by those of `light` and keeps the alpha.
    void illuminate(const Bitmap& light);

    bool operator==(const Bitmap&) const = default;

    int width;
    int height;
    std::vector<Pixel> pixels;
};

/// Opaque wherever the two differ by more than `tolerance`, transparent elsewhere.
Bitmap difference(const Bitmap& first, const Bitmap& second, int tolerance);

/// Grows a stencil by `radius` pixels at full strength, then lets it fade over twice as many more.
Bitmap feathered(const Bitmap& stencil, int radius);

/// Fades the surplus on the right and at the bottom into the opposite edges, so that the result tiles.
Bitmap seamless(const Bitmap& oversized, int width, int height);

/// Lays the bitmap in perspective on a quadrilateral: x and y of its top left, top right, bottom right, bottom left.
Bitmap projected(const Bitmap& source, const std::array<double, 8>& quad, int width, int height);

} // namespace vellmoor::bake
