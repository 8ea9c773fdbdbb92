#include "engine/Group.hpp"

#include "engine/Engine.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <iterator>

namespace vellmoor {
namespace {

template <class T>
T& asHotspot(T& shape, std::string name) {
    shape.alpha = 0;
    shape.hitTestable = true;
    shape.name = std::move(name);
    return shape;
}

/// The whole units of the stage that these quads touch.
Bounds unitsCovered(const DrawList& quads, Vec2 stage) {
    Bounds all = quads.front().corners.bounds();
    for (const Quad& quad : quads) {
        const Bounds one = quad.corners.bounds();
        all = all.including(one.min).including(one.max);
    }
    return {{std::max(0.0, std::floor(all.min.x)), std::max(0.0, std::floor(all.min.y))},
            {std::min(stage.x, std::ceil(all.max.x)), std::min(stage.y, std::ceil(all.max.y))}};
}

void moveBy(Quad& quad, Vec2 offset) {
    for (Vec2* corner :
         {&quad.corners.topLeft, &quad.corners.bottomLeft, &quad.corners.bottomRight, &quad.corners.topRight})
        *corner += offset;
    for (PlacedMask& mask : quad.masks) mask.toUnit = mask.toUnit * Transform{.origin = -offset};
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
    fadedBefore.clear(); // It may hold the last of the child's pictures.
    released->parent_ = nullptr;
    return released;
}

void Group::clear() {
    fadedBefore.clear();
    held = false;
    heldPicture.reset();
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
    if (held) {
        if (!heldPicture) {
            heldPicture.emplace();
            for (const auto& child : children_) child->draw(*heldPicture, state);
        }
        list.insert(list.end(), heldPicture->begin(), heldPicture->end());
        return;
    }
    if (alpha >= 1 || !state.masks.empty()) {
        fadedBefore.clear();
        for (const auto& child : children_) child->draw(list, state);
        return;
    }
    // A group that fades while what is in it holds still, such as a scene coming in, is composed at full strength
    // once and faded as one picture: it costs one picture a frame. One whose content moves, as an item view does while
    // it springs open, would have to be composed afresh for every frame: its layers are faded one by one. A group
    // that begins to fade is taken to hold still, so that it is composed in its first frame, where a scene's pictures
    // are read anyway, and not in its second.
    DrawList content;
    for (const auto& child : children_) child->draw(content, {state.transform, 1, {}});
    const bool holdsStill =
        (fadedBefore.empty() || content == fadedBefore) && std::ranges::none_of(content, &Quad::isAlive);
    fadedBefore = content;
    if (!holdsStill || content.size() <= 1) {
        for (Quad& quad : content) quad.alpha *= state.alpha;
        list.insert(list.end(), std::make_move_iterator(content.begin()), std::make_move_iterator(content.end()));
        return;
    }
    const Bounds area = unitsCovered(content, engine.system.device().size);
    if (area.size().x <= 0 || area.size().y <= 0) return;
    for (Quad& quad : content) moveBy(quad, -area.min);
    list.push_back({.corners = {area.min, {area.min.x, area.max.y}, area.max, {area.max.x, area.min.y}},
                    .size = area.size(),
                    .content = std::move(content),
                    .alpha = state.alpha});
}

bool Group::hitContent(Vec2 local, std::vector<Node*>& listeners) {
    bool hit = false;
    for (auto child = children_.rbegin(); child != children_.rend(); ++child)
        hit |= (*child)->hitTest(local, listeners);
    return hit;
}

} // namespace vellmoor
