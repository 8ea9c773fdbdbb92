/*
 * Carries drawing and touches through the tree of objects. `draw` passes transforms, alphas and
 * masks inwards from group to child, while `hitTest` takes a point inwards through inverse
 * transforms and gathers listeners on the way back. Focus is one pointer on the stage, so an
 * object that takes it displaces the previous holder.
 */
#include "engine/Node.hpp"

#include "engine/Engine.hpp"

#include <algorithm>
#include <cassert>

namespace vellmoor {
namespace {

Corners cornersOf(Bounds b) { return {b.min, {b.min.x, b.max.y}, b.max, {b.max.x, b.min.y}}; }

} // namespace

Node::~Node() {
    engine.clock.cancelAnimationsOf(*this);
    engine.stage.forget(*this);
}

void Node::setMask(std::string_view picture, Vec2 centre) { mask = {engine.picture(picture), centre}; }

Node& Node::onTap(std::function<void()> action) {
    return onTouch([this, action = std::move(action)](const Touch& touch) {
        const bool claims = claimsTaps; // The action may destroy this object.
        // The rest of the touch is ours even if the action moves us away, so the lift cannot land on what lies beneath.
        if (touch.began() && claims) takeFocus();
        if (touch.began() && !engine.busy) action();
        return claims;
    });
}

Node& Node::passesTouch() {
    claimsTaps = false;
    return *this;
}

Node& Node::onTouch(TouchHandler handler) {
    touchHandler = handler ? std::make_shared<TouchHandler>(std::move(handler)) : nullptr;
    return *this;
}

Node& Node::named(std::string scriptName) {
    name = std::move(scriptName);
    return *this;
}

void Node::takeFocus() { engine.stage.focus = this; }

void Node::releaseFocus() {
    if (hasFocus()) engine.stage.focus = nullptr;
}

bool Node::hasFocus() const { return engine.stage.focus == this; }

void Node::toFront() { moveInto(*parent_); }

void Node::toBack() {
    toFront();
    // `toFront` has just put this object last; the rotation brings it to the start and keeps the
    // others in order.
    std::rotate(parent_->children_.begin(), parent_->children_.end() - 1, parent_->children_.end());
}

void Node::moveInto(Group& group) {
    assert(parent_);
    group.adopt(parent_->release(*this));
}

void Node::remove() {
    assert(parent_);
    // The object is gone after this, so no member may be used.
    parent_->release(*this).reset();
}

Transform Node::stageTransform() const {
    const Node* outer = parent_ ? parent_ : holder;
    return outer ? outer->stageTransform() * transform() : transform();
}

Vec2 Node::toLocal(Vec2 stagePoint) const {
    const auto inverse = stageTransform().inverse();
    // An object flattened by a zero scale has no inverse, and every point then gives (0, 0).
    return inverse ? (*inverse)(stagePoint) : Vec2();
}

Corners Node::stageCorners() const { return stageTransform()(cornersOf(localBounds())); }

Bounds Node::bounds() const { return transform()(cornersOf(localBounds())).bounds(); }

void Node::draw(DrawList& list, const DrawState& inherited) const {
    if (alpha <= 0) return;
    DrawState state{inherited.transform * transform(), inherited.alpha * std::min(alpha, 1.0), inherited.masks};
    if (mask.texture) {
        const Transform placed =
            Transform::of(maskOrigin() + mask.position, mask.rotation, mask.scale * mask.texture->size());
        // Takes a stage point to the mask's unit square, with 0 to 1 across the picture. For an
        // unscaled 200 by 100 mask centred on the stage's origin, (0, 0) gives (0.5, 0.5) and
        // (-100, -50) gives (0, 0).
        const auto toUnit = (state.transform * placed * Transform{.origin = {-0.5, -0.5}}).inverse();
        // A mask without area hides the object altogether.
        if (!toUnit) return;
        state.masks.push_back({mask.texture, *toUnit});
    }
    drawContent(list, state);
}

bool Node::hitTest(Vec2 point, std::vector<Node*>& listeners) {
    // This comes before the content is asked, so a hidden group also keeps touches from its
    // children, even from hotspots.
    if (alpha <= 0 && !hitTestable) return false;
    const auto inverse = transform().inverse();
    if (!inverse || !hitContent((*inverse)(point), listeners)) return false;
    if (listens()) listeners.push_back(this);
    return true;
}

} // namespace vellmoor
