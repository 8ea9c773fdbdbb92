#pragma once

#include "engine/Filter.hpp"

#include <algorithm>
#include <memory>
#include <vector>

namespace vellmoor {

class Texture;
struct Quad;

/// A frame, back to front, as the platform is to draw it. It holds its pictures, so that it can be kept and compared
/// with the next: a picture that it shows cannot be replaced by another at the same address.
using DrawList = std::vector<Quad>;

struct PlacedMask {
    std::shared_ptr<Texture> texture;
    /// From the frame's coordinates to the mask's unit square.
    Transform toUnit;

    bool operator==(const PlacedMask&) const = default;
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
    std::shared_ptr<Texture> texture;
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

    /// The same quad, which looks the same unless a filter moves it by itself.
    bool operator==(const Quad&) const = default;
    /// Whether it looks different in every frame, even when it is equal to the last.
    [[nodiscard]] bool isAlive() const {
        return filter.isAlive() || (content && std::ranges::any_of(*content, &Quad::isAlive));
    }
};

} // namespace vellmoor
