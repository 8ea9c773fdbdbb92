/*
 * Turns a shape's size, anchor and corner offsets into one outline, which serves both drawing and
 * touch, and lets `fill` complete the quad or call it off by returning false.
 */
#include "engine/Shape.hpp"

namespace vellmoor {

Corners Shape::outline() const {
    // An anchor of (0.5, 0.5) and a size of 100 by 40 give a `min` of (-50, -20).
    const Vec2 min = -anchor * size, max = min + size;
    return {min + corners.topLeft, Vec2(min.x, max.y) + corners.bottomLeft, max + corners.bottomRight,
            Vec2(max.x, min.y) + corners.topRight};
}

bool Shape::hitContent(Vec2 local, std::vector<Node*>& /*listeners*/) { return outline().contains(local); }

void Shape::drawContent(DrawList& list, const DrawState& state) const {
    Quad quad{.corners = state.transform(outline()),
              .size = size,
              .tint = tint,
              .alpha = state.alpha,
              .blend = blend,
              .filter = filter,
              .masks = state.masks};
    if (fill(quad)) list.push_back(std::move(quad));
}

bool Rectangle::fill(Quad& quad) const {
    quad.cornerRadius = cornerRadius;
    quad.outlineWidth = strokeWidth;
    quad.outline = strokeColor;
    return true;
}

bool Circle::hitContent(Vec2 local, std::vector<Node*>& /*listeners*/) {
    // Only the width sets the radius; height and corner offsets play no part.
    return (local - maskOrigin()).length() <= size.x / 2;
}

} // namespace vellmoor
