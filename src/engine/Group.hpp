#pragma once

#include "engine/Image.hpp"
#include "engine/Label.hpp"

namespace vellmoor {

/// Owns other objects and draws them in the order they were added, the last on top.
class Group : public Node {
public:
    using Node::Node;
    ~Group() override { clear(); }

    /// Makes a T, which is given the engine and `arguments`, and places it.
    template <class T, class... Arguments>
    T& add(Vec2 at, Arguments&&... arguments) {
        T& child = adopt(std::make_unique<T>(engine, std::forward<Arguments>(arguments)...));
        child.position = at;
        return child;
    }

    template <class T>
    T& adopt(std::unique_ptr<T> child) {
        T& adopted = *child;
        static_cast<Node&>(adopted).parent_ = this;
        children_.push_back(std::move(child));
        return adopted;
    }

    Group& addGroup(Vec2 at = {});
    Image& addImage(std::string_view picture, Vec2 at = {});
    Image& addImage(std::string_view picture, Vec2 at, Vec2 size);
    Rectangle& addRectangle(Vec2 at, Vec2 size, Color color = white);
    Circle& addCircle(Vec2 at, double radius, Color color = white);
    Label& addLabel(std::string_view text, const TextStyle& style, Vec2 at = {});
    /// An invisible rectangle that takes touches.
    Rectangle& hotspot(std::string scriptName, Vec2 at, Vec2 size);
    Circle& roundHotspot(std::string scriptName, Vec2 at, double radius);

    [[nodiscard]] const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    /// Hands a child over to the caller.
    std::unique_ptr<Node> release(Node& child);
    /// Destroys every child, and lets it show what it holds again.
    void clear();
    /// From the next frame on, shows what it showed then, however its content moves, until it is cleared: a scene on
    /// its way out holds still under the one fading in over it, which then costs one picture a frame, not two.
    void holdStill() { held = true; }
    /// Shows its content as it is again.
    void letMove() {
        held = false;
        heldPicture.reset();
    }

    [[nodiscard]] Bounds localBounds() const override;

private:
    friend class Node;

    void drawContent(DrawList& list, const DrawState& state) const override;
    bool hitContent(Vec2 local, std::vector<Node*>& listeners) override;

    std::vector<std::unique_ptr<Node>> children_;
    /// What it showed when it was last drawn faded, at full strength.
    mutable DrawList fadedBefore;
    bool held = false;
    /// What it shows while held.
    mutable std::optional<DrawList> heldPicture;
};

} // namespace vellmoor
