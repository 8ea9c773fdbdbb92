#pragma once

#include "bake/picture/Library.hpp"

namespace vellmoor::bake {

/// Raise this when a change to the baker changes its pictures, so that cached ones are made again.
inline constexpr std::string_view pictureRevision = "1";

/// A rectangle of a drawing, and how many pixels it gets.
struct View {
    Box box;
    int width = 0;
    int height = 0;

    static View of(Box box, double density = 1);

    /// Widened on all sides, so that blurs reach into the rectangle as they would on a larger canvas.
    [[nodiscard]] View withBleed() const;
    /// Cuts the bleed off again.
    [[nodiscard]] Bitmap trimmed(const Bitmap& padded) const;
};

/// Draws plain SVG elements over what `target` already holds.
void drawSvg(const Library& library, const std::string& elements, Box box, Bitmap& target);

} // namespace vellmoor::bake
