#pragma once

#include "engine/Group.hpp"

namespace vellmoor {

/// The root of the display list, and the dispatch of touches through it.
class Stage {
public:
    explicit Stage(Engine& engine) : root(engine) {}

    /// Offers a touch to the object with the focus, or else to what lies under it until one claims it.
    void dispatch(const Touch& touch);
    /// The objects that a touch here would be offered to, in order.
    [[nodiscard]] std::vector<Node*> listenersAt(Vec2 point);
    [[nodiscard]] DrawList frame() const;

private:
    friend class Node;
    void forget(const Node& node);

    Node* focus = nullptr;
    /// Those yet to be offered the present touch; a handler may destroy any of them.
    std::vector<Node*> waiting;

public:
    /// Declared last: the objects in it report to the stage as they are destroyed.
    Group root;
};

} // namespace vellmoor
