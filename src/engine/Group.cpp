#include "engine/Group.hpp"

#include <algorithm>
#include <cassert>

namespace vellmoor {
namespace {

template <class T>
T& asHotspot(T& shape, std::string name) {
    shape.alpha = 0;
    shape.hitTestable = true;
    shape.name = std::move(name);
    return shape;
}

} // namespace

Group& Group::addGroup(Vec2 at) { return add<Group>(at); }

Image& Group::addImage(std::string_view picture, Vec2 at) { return add<Image>(at, picture); }

Image& Group::addImage(std::string_view picture, Vec2 at, Vec2 size) {
    Image& image = addImage(picture, at);
    image.size = size;
    return image;
}

Rectangle& Group::addRectangle(Vec2 at, Vec2 size, Color color) {
    auto& rectangle = add<Rectangle>(at, size);
    rectangle.tint = color;
    return rectangle;
}

Circle& Group::addCircle(Vec2 at, double radius, Color color) {
    auto& circle = add<Circle>(at, radius);
    circle.tint = color;
    return circle;
}

Label& Group::addLabel(std::string_view text, const TextStyle& style, Vec2 at) { return add<Label>(at, text, style); }

Rectangle& Group::hotspot(std::string scriptName, Vec2 at, Vec2 size) {
    return asHotspot(addRectangle(at, size), std::move(scriptName));
}

Circle& Group::roundHotspot(std::string scriptName, Vec2 at, double radius) {
    return asHotspot(addCircle(at, radius), std::move(scriptName));
}

std::unique_ptr<Node> Group::release(Node& child) {
    const auto place = std::ranges::find(children_, &child, &std::unique_ptr<Node>::get);
    assert(place != children_.end());
    std::unique_ptr<Node> released = std::move(*place);
    children_.erase(place);
    released->parent_ = nullptr;
    return released;
}

void Group::clear() {
    // One at a time and last first, so that a child's destructor finds the group whole and its elders alive.
    while (!children_.empty()) {
        const std::unique_ptr<Node> last = std::move(children_.back());
        children_.pop_back();
    }
}

Bounds Group::localBounds() const {
    if (children_.empty()) return {};
    Bounds all = children_.front()->bounds();
    for (const auto& child : children_) {
        const Bounds one = child->bounds();
        all = all.including(one.min).including(one.max);
    }
    return all;
}

void Group::drawContent(DrawList& list, const DrawState& state) const {
    for (const auto& child : children_) child->draw(list, state);
}

bool Group::hitContent(Vec2 local, std::vector<Node*>& listeners) {
    bool hit = false;
    for (auto child = children_.rbegin(); child != children_.rend(); ++child)
        hit |= (*child)->hitTest(local, listeners);
    return hit;
}

} // namespace vellmoor
