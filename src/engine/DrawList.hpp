#pragma once

#include "engine/Filter.hpp"

#include <vector>

namespace vellmoor {

class Texture;
struct Quad;

/// A frame, back to front, as the platform is to draw it. It points into the display list and is used at once.
using DrawList = std::vector<Quad>;

struct PlacedMask {
    Texture* texture = nullptr;
    /// From the frame's coordinates to the mask's unit square.
    Transform toUnit;
};

/// What an object inherits from the groups around it.
struct DrawState {
    Transform transform;
    double alpha = 1;
    std::vector<PlacedMask> masks;
};

struct Quad {
    Corners corners;
    /// The size before any transform, which `cornerRadius`, `outlineWidth` and `content` are measured in.
    Vec2 size;
    /// Null for a plain fill or for `content`.
    Texture* texture = nullptr;
    /// The part of the texture shown, in fractions of it.
    Bounds region{{0, 0}, {1, 1}};
    /// A snapshot's own frame, drawn on a transparent ground from (0, 0) to `size`.
    std::optional<DrawList> content;

    Color tint;
    double alpha = 1;
    Blend blend = Blend::normal;
    Filter filter;
    std::vector<PlacedMask> masks;

    double cornerRadius = 0;
    double outlineWidth = 0;
    Color outline;
};

} // namespace vellmoor
