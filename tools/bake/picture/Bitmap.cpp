/*
 * Works on pixels whose colours are already multiplied by their alpha, as cairo's ARGB32 format
 * stores them. The methods draw on, light, crop or measure one bitmap, while the free functions
 * build new ones: masks from differences, tiles that repeat, and pictures in perspective. Masks
 * carry their shape in alpha alone, so the output of difference can go straight into feathered.
 * Blending for tiles and perspective goes through float vectors and is rounded back once at the
 * end.
 */
#include "bake/picture/Bitmap.hpp"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>

namespace vellmoor::bake {
namespace {

// Multiplies with 255 standing for one, rounded to the nearest: times(200, 127) is 25527 / 255, so
// 100.
std::uint8_t times(int a, int b) { return static_cast<std::uint8_t>((a * b + 127) / 255); }
glm::vec4 toVector(Pixel p) { return {p.b, p.g, p.r, p.a}; }

// The conversion truncates, so adding a half rounds: 127.6 becomes 128. Components must lie within
// 0 to 255, as averages of pixels do.
Pixel toPixel(glm::vec4 v) {
    const glm::vec<4, std::uint8_t> rounded(v + 0.5F);
    return {rounded.x, rounded.y, rounded.z, rounded.w};
}

/// Averages the alpha over a square of this radius, times `gain`.
Bitmap boxFiltered(const Bitmap& source, int radius, int gain) {
    const int stride = source.width + 1;
    // A summed-area table: the entry at (x, y) is the total alpha of all pixels above and to the
    // left of it. The extra row and column of zeros spare the edges a special case.
    std::vector<int> sums(static_cast<std::size_t>(stride) * (source.height + 1));
    for (int y = 0; y < source.height; ++y)
        for (int x = 0, row = 0; x < source.width; ++x)
            sums[(y + 1) * stride + x + 1] = sums[y * stride + x + 1] + (row += source.at(x, y).a);

    Bitmap result(source.width, source.height);
    for (int y = 0; y < source.height; ++y) {
        const int top = std::max(0, y - radius), bottom = std::min(source.height, y + radius + 1);
        for (int x = 0; x < source.width; ++x) {
            const int left = std::max(0, x - radius), right = std::min(source.width, x + radius + 1);
            // Four lookups give the sum over the window, whatever the radius. Dividing by the
            // clipped area keeps the borders from fading.
            const int sum = sums[bottom * stride + right] - sums[top * stride + right] - sums[bottom * stride + left] +
                            sums[top * stride + left];
            result.at(x, y).a = std::min(255, sum * gain / ((right - left) * (bottom - top)));
        }
    }
    return result;
}

glm::vec4 sampled(const Bitmap& source, double u, double v) {
    // Pixel centres lie at halves: in a source 4 wide, u = 0.5 gives 1.5, midway between pixels 1
    // and 2. The clamp repeats the border pixels outwards.
    const double x = std::clamp(u * source.width - 0.5, 0.0, source.width - 1.0);
    const double y = std::clamp(v * source.height - 0.5, 0.0, source.height - 1.0);
    const int left = static_cast<int>(x), top = static_cast<int>(y);
    const int right = std::min(left + 1, source.width - 1), bottom = std::min(top + 1, source.height - 1);
    const auto across = [&](int row) {
        return glm::mix(toVector(source.at(left, row)), toVector(source.at(right, row)), static_cast<float>(x - left));
    };
    return glm::mix(across(top), across(bottom), static_cast<float>(y - top));
}

/// The projective map from the unit square to a quadrilateral.
glm::dmat3 homography(const std::array<double, 8>& quad) {
    const glm::dvec3 a(quad[0], quad[1], 1), b(quad[2], quad[3], 1), c(quad[4], quad[5], 1), d(quad[6], quad[7], 1);
    // The corners a, b, c, d belong to (0,0), (1,0), (1,1) and (0,1). The weights solve x*b + y*d
    // - z*a = c, so the columns below sum to c at (1,1), and give multiples of a, b and d at the
    // others. a, b and d must not lie on one line.
    const glm::dvec3 weights = glm::inverse(glm::dmat3(b, d, -a)) * c;
    return {weights.x * b - weights.z * a, weights.y * d - weights.z * a, weights.z * a};
}

} // namespace

// The canvas draws straight into this bitmap's pixels, so the bitmap must outlive it. The context
// holds its own reference to the surface, which is why ours can be dropped here.
Canvas Bitmap::canvas() {
    auto* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                        CAIRO_FORMAT_ARGB32, width, height, width * 4);
    Canvas canvas(cairo_create(surface), cairo_destroy);
    cairo_surface_destroy(surface);
    return canvas;
}

// Negative offsets move the wanted corner to (0, 0). The area may reach past the source, where
// drawOver clips and the result keeps its initial pixels.
Bitmap Bitmap::cropped(int left, int top, int newWidth, int newHeight) const {
    Bitmap result(newWidth, newHeight);
    result.drawOver(*this, -left, -top);
    return result;
}

std::optional<Box> Bitmap::inkBounds() const {
    // Right and bottom are exclusive: a lone pixel at (3, 5) gives a box at 3, 5 of size 1 by 1.
    // Any ink makes right at least 1, so 0 means none was found.
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (at(x, y).a > 0) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = y + 1;
            }
    if (right == 0) return std::nullopt;
    return Box{1.0 * left, 1.0 * top, 1.0 * (right - left), 1.0 * (bottom - top)};
}

void Bitmap::drawOver(const Bitmap& top, int x, int y) {
    for (int row = std::max(0, y); row < std::min(height, y + top.height); ++row)
        for (int column = std::max(0, x); column < std::min(width, x + top.width); ++column) {
            const Pixel over = top.at(column - x, row - y);
            Pixel& under = at(column, row);
            const auto mix = [&](int front, int back) -> std::uint8_t {
                // With alpha 128, a front of 100 over a back of 200 gives 100 + times(200, 127) =
                // 200. The cap catches sums that rounding takes past 255.
                return std::min(255, front + times(back, 255 - over.a));
            };
            under = over.a == 255
                        ? over
                        : Pixel{mix(over.b, under.b), mix(over.g, under.g), mix(over.r, under.r), mix(over.a, under.a)};
        }
}

void Bitmap::illuminate(const Bitmap& light) {
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        Pixel& p = pixels[i];
        const Pixel l = light.pixels[i];
        const int unlit = 255 - l.a;
        // Acts as if the light lay over white: where it is transparent the factor is 255 and
        // nothing changes, and opaque black turns the colour black. Alpha stays as it was. Both
        // bitmaps must have the same size.
        p = {times(p.b, l.b + unlit), times(p.g, l.g + unlit), times(p.r, l.r + unlit), p.a};
    }
}

Bitmap difference(const Bitmap& first, const Bitmap& second, int tolerance) {
    Bitmap result(first.width, first.height);
    for (std::size_t i = 0; i < result.pixels.size(); ++i) {
        const Pixel p = first.pixels[i], q = second.pixels[i];
        if (std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)}) > tolerance)
            result.pixels[i].a = 255;
    }
    return result;
}

Bitmap feathered(const Bitmap& stencil, int radius) {
    // The first pass has a gain equal to its window area, so one opaque pixel saturates everything
    // within reach. The second averages that edge. With radius 2, an opaque shape stays solid for
    // 2 pixels around it and is gone beyond 6.
    const int reach = 2 * radius;
    return boxFiltered(boxFiltered(stencil, reach, (2 * reach + 1) * (2 * reach + 1)), radius, 1);
}

Bitmap seamless(const Bitmap& oversized, int width, int height) {
    const int spareX = oversized.width - width, spareY = oversized.height - height;
    const auto across = [&](int x, int y) {
        const glm::vec4 here = toVector(oversized.at(x, y));
        // The spare columns continue the picture past its right edge, so fading them in at the
        // left makes the edges meet. Cutting 120 down to 100, column 0 is column 100, column 10 is
        // half column 110, and from column 20 on nothing changes. Without spare columns the
        // division is never reached.
        return x < spareX ? glm::mix(toVector(oversized.at(x + width, y)), here, 1.0F * x / spareX) : here;
    };
    Bitmap result(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            result.at(x, y) =
                toPixel(y < spareY ? glm::mix(across(x, y + height), across(x, y), 1.0F * y / spareY) : across(x, y));
    return result;
}

Bitmap projected(const Bitmap& source, const std::array<double, 8>& quad, int width, int height) {
    // Works backwards from each output pixel to the source, so no gaps open where the picture is
    // stretched.
    const glm::dmat3 toSource = glm::inverse(homography(quad));
    // A rotated grid: it smooths the nearly level and nearly upright edges that perspective is full of.
    constexpr std::array<std::array<double, 2>, 4> samples{{{.375, .125}, {.875, .375}, {.625, .875}, {.125, .625}}};
    Bitmap result(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            glm::vec4 sum(0);
            for (const auto& [dx, dy] : samples) {
                const glm::dvec3 p = toSource * glm::dvec3(x + dx, y + dy, 1);
                const double u = p.x / p.z, v = p.y / p.z;
                // Samples outside the quadrilateral add nothing but still count in the average, so
                // a pixel with two of its four inside an opaque picture gets about half alpha,
                // which smooths the outline.
                if (u >= 0 && u <= 1 && v >= 0 && v <= 1) sum += sampled(source, u, v);
            }
            result.at(x, y) = toPixel(sum / static_cast<float>(samples.size()));
        }
    return result;
}

} // namespace vellmoor::bake
