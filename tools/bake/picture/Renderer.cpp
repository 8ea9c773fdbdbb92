/*
 * Maps rectangles of a drawing to pixels and has librsvg paint SVG elements into a bitmap. A view
 * is widened before painting and the result trimmed by the same whole number of pixels, so both
 * share one pixel grid.
 */
#include "bake/picture/Renderer.hpp"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <cmath>

namespace vellmoor::bake {
namespace {

template <class T>
std::unique_ptr<T, decltype(&g_object_unref)> owned(T* object) {
    return {object, g_object_unref};
}

[[noreturn]] void raise(GError* error) {
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

} // namespace

View View::of(Box box, double density) {
    // At least one pixel is kept: 3 units at density 0.1 would round to none.
    const auto pixels = [&](double length) { return std::max(1, static_cast<int>(std::lround(length * density))); };
    return {box, pixels(box.width), pixels(box.height)};
}

View View::withBleed() const {
    constexpr double bleed = 32;
    const double unitX = box.width / width, unitY = box.height / height;
    // The bleed is 32 units, but at most 64 pixels. At density 0.25 that makes 8 pixels; at
    // density 4 it would be 128 and is held to 64, or 16 units.
    const int x = static_cast<int>(std::min(bleed / unitX, 2 * bleed));
    const int y = static_cast<int>(std::min(bleed / unitY, 2 * bleed));
    return {{box.x - x * unitX, box.y - y * unitY, box.width + 2 * x * unitX, box.height + 2 * y * unitY},
            width + 2 * x,
            height + 2 * y};
}

Bitmap View::trimmed(const Bitmap& padded) const {
    return padded.cropped((padded.width - width) / 2, (padded.height - height) / 2, width, height);
}

void drawSvg(const Library& library, const std::string& elements, Box box, Bitmap& target) {
    if (elements.empty()) return;
    const std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{} {} {} {}" )"
        R"(preserveAspectRatio="none" color-interpolation-filters="sRGB" font-family="EB Garamond">{}</svg>)",
        target.width, target.height, box.x, box.y, box.width, box.height, elements);

    // The renderer loads pictures only from beside the document, so the document claims to lie in the raster cache.
    const auto base = owned(g_file_new_for_path((library.rasterCache() / "document.svg").c_str()));
    // The stream reads the string in place without copying it, so the string must live until the
    // document has been loaded.
    const auto stream = owned(g_memory_input_stream_new_from_data(svg.data(), std::ssize(svg), nullptr));
    GError* error = nullptr;
    const auto handle =
        owned(rsvg_handle_new_from_stream_sync(stream.get(), base.get(), RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error));
    if (!handle) raise(error);

    const RsvgRectangle viewport{0, 0, static_cast<double>(target.width), static_cast<double>(target.height)};
    if (!rsvg_handle_render_document(handle.get(), target.canvas().get(), &viewport, &error)) raise(error);
}

} // namespace vellmoor::bake
