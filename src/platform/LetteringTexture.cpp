/*
 * Lays out a text with Pango on construction and turns it into pixels with Cairo only when it is
 * bound for drawing. The layout is independent of the drawing scale, so the size, the lines and
 * the missing glyphs can be asked for without OpenGL. Each bind compares its scale with those of
 * the raster and of the previous bind, and so decides whether to keep, stretch or remake the
 * pixels.
 */
#include "platform/LetteringTexture.hpp"

#include <epoxy/gl.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace vellmoor {
namespace {

// The tolerance is relative to the second value: near 2, anything from 1.996 to 2.004 counts as
// the same.
bool isNear(double a, double b) { return std::abs(a - b) <= 0.002 * b; }

PangoLanguage* pangoLanguage(const std::string& code) {
    return pango_language_from_string(code == "zh_Hans" ? "zh-cn" : code.c_str());
}

PangoLayout* newLayout(const Font& font) {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    pango_context_set_language(context, pangoLanguage(font.language));
    // Unhinted, so that the lines break in the same places at every scale.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    // Grey antialiasing, unlike subpixel antialiasing, keeps the colour channels equal, which the
    // upload relies on.
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, FALSE);

    PangoLayout* layout = pango_layout_new(context);
    // The layout holds its own reference to the context. The caller owns the layout and must unref
    // it.
    g_object_unref(context);
    return layout;
}

void setFont(PangoLayout* layout, const TextStyle& style) {
    // Chinese and Japanese share code points for characters that they draw differently, so the
    // language decides which font supplies them.
    const std::string system =
        style.font.language == "ja" ? "Noto Sans,Noto Sans CJK JP" : "Noto Sans,Noto Sans CJK SC";
    // Pango goes through the families in order, so a glyph that the first one lacks comes from a
    // later one.
    const std::string families = style.font.family.empty() ? system : style.font.family + ",EB Garamond," + system;
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, families.c_str());
    // An absolute size does not depend on the font map's resolution.
    pango_font_description_set_absolute_size(description, style.size * PANGO_SCALE);
    pango_layout_set_font_description(layout, description);
    pango_font_description_free(description);
}

} // namespace

LetteringTexture::LetteringTexture(std::string_view text, const TextStyle& style)
    : layout(newLayout(style.font), g_object_unref) {
    setFont(layout.get(), style);
    pango_layout_set_alignment(layout.get(), style.align == Align::left     ? PANGO_ALIGN_LEFT
                                             : style.align == Align::centre ? PANGO_ALIGN_CENTER
                                                                            : PANGO_ALIGN_RIGHT);
    // Without a width, lines break only where the text itself breaks them. With one, a word too
    // long for a line is split.
    if (style.width > 0) {
        pango_layout_set_width(layout.get(), pango_units_from_double(style.width));
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    }
    // An empty view may hold a null pointer, and a view need not end in a zero, hence the explicit
    // length.
    pango_layout_set_text(layout.get(), text.empty() ? "" : text.data(), static_cast<int>(text.size()));

    PangoRectangle logical{};
    pango_layout_get_extents(layout.get(), nullptr, &logical);
    left = style.width > 0 ? 0 : pango_units_to_double(logical.x);
    // A text with a set width keeps all of it even if its lines are shorter, which leaves room for
    // the alignment. Otherwise the width is rounded up, so 120.3 becomes 121.
    extent = {style.width > 0 ? style.width : std::ceil(pango_units_to_double(logical.width)),
              std::ceil(pango_units_to_double(logical.height))};
}

int LetteringTexture::lineCount() const { return pango_layout_get_line_count(layout.get()); }

std::vector<std::string_view> LetteringTexture::lines() const {
    // The views point into the layout's own copy of the text, so they must not outlive this
    // texture.
    const std::string_view text = pango_layout_get_text(layout.get());
    std::vector<std::string_view> found;
    for (GSList* line = pango_layout_get_lines_readonly(layout.get()); line; line = line->next) {
        const auto* run = static_cast<const PangoLayoutLine*>(line->data);
        found.push_back(text.substr(static_cast<std::size_t>(run->start_index), static_cast<std::size_t>(run->length)));
    }
    return found;
}

int LetteringTexture::missingGlyphs() const { return pango_layout_get_unknown_glyphs_count(layout.get()); }

// A new scale must come twice in a row to count as settled: with binds at 1, 1.5, 2 and 2, the
// raster made for 1 is stretched for the second and third, and remade at the fourth.
void LetteringTexture::bind(double scale) {
    // While the scale keeps changing the old raster is stretched; it is made anew once the text holds still.
    if (bindName() || (!isNear(scale, rasterScale) && isNear(scale, lastScale))) rasterise(scale);
    lastScale = scale;
}

std::optional<Vec2> LetteringTexture::exactSize() const {
    return isNear(lastScale, rasterScale) ? std::optional(rasterSize) : std::nullopt;
}

void LetteringTexture::rasterise(double scale) {
    constexpr double largest = 4096;
    // This limits the longer side to about 4096 pixels: a text 1000 wide drawn at scale 5 is
    // rasterised at 4.096. The 1.0 prevents a division by zero for an empty extent.
    rasterScale = std::min(scale, largest / std::max({extent.x, extent.y, 1.0}));
    const int width = std::max(1, static_cast<int>(std::ceil(extent.x * rasterScale)));
    const int height = std::max(1, static_cast<int>(std::ceil(extent.y * rasterScale)));
    rasterSize = {width, height};

    // White with premultiplied alpha has the same value in all four channels, so their order does not matter.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cairo = cairo_create(surface);
    cairo_scale(cairo, rasterScale, rasterScale);
    // Moves the text back by the offset measured in the constructor, so that it starts at the
    // raster's left edge.
    cairo_move_to(cairo, -left, 0);
    cairo_set_source_rgb(cairo, 1, 1, 1);
    pango_cairo_show_layout(cairo, layout.get());
    cairo_destroy(cairo);
    cairo_surface_flush(surface);
    // At four bytes a pixel Cairo's rows have no padding, so they can be uploaded as they are.
    // OpenGL has copied them when the call returns, and the surface can go.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 cairo_image_surface_get_data(surface));
    cairo_surface_destroy(surface);
}

} // namespace vellmoor
