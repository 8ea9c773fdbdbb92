#pragma once

#include "engine/Node.hpp"

namespace vellmoor {

/// Anything drawn as one quadrilateral. It is hit anywhere in that, whatever its picture or mask shows.
class Shape : public Node {
public:
    Shape(Engine& engine, Vec2 size) : Node(engine), size(size) {}

    Vec2 size;
    /// The point that stands at `position` and that the shape turns about, in fractions of its size.
    Vec2 anchor{0.5, 0.5};
    /// How far each corner is pulled from its place.
    Corners corners;
    /// A plain shape's color; a picture is multiplied by it.
    Color tint;
    Blend blend = Blend::normal;
    Filter filter;

    [[nodiscard]] Bounds localBounds() const override { return outline().bounds(); }
    [[nodiscard]] Corners stageCorners() const override { return stageTransform()(outline()); }

protected:
    /// Says what the quadrilateral shows. Returns false if there is nothing to draw.
    virtual bool fill(Quad& quad) const = 0;

    bool hitContent(Vec2 local, std::vector<Node*>& listeners) override;
    [[nodiscard]] Vec2 maskOrigin() const override { return (Vec2(0.5, 0.5) - anchor) * size; }

private:
    void drawContent(DrawList& list, const DrawState& state) const final;
    [[nodiscard]] Corners outline() const;
};

class Rectangle : public Shape {
public:
    using Shape::Shape;

    double cornerRadius = 0;
    /// A border, inside the edge.
    double strokeWidth = 0;
    Color strokeColor;

private:
    bool fill(Quad& quad) const override;
};

class Circle : public Rectangle {
public:
    Circle(Engine& engine, double radius) : Rectangle(engine, {2 * radius, 2 * radius}) { cornerRadius = radius; }

private:
    bool hitContent(Vec2 local, std::vector<Node*>& listeners) override;
};

} // namespace vellmoor
