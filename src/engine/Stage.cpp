/*
 * Runs touches and drawing from the root group. `dispatch` works through `waiting`, which `forget`
 * also edits when a handler destroys nodes.
 */
#include "engine/Stage.hpp"

namespace vellmoor {

void Stage::dispatch(const Touch& touch) {
    waiting = focus ? std::vector{focus} : listenersAt(touch.position);
    while (!waiting.empty()) {
        const auto handler = waiting.front()->touchHandler;
        // Taken off before its handler runs, since that call may change the list or destroy this
        // very node.
        waiting.erase(waiting.begin());
        if (handler && (*handler)(touch)) waiting.clear();
    }
    if (touch.ended()) focus = nullptr;
}

std::vector<Node*> Stage::listenersAt(Vec2 point) {
    std::vector<Node*> listeners;
    root.hitTest(point, listeners);
    return listeners;
}

DrawList Stage::frame() const {
    DrawList list;
    root.draw(list, {});
    return list;
}

void Stage::forget(const Node& node) {
    if (focus == &node) focus = nullptr;
    std::erase(waiting, &node);
}

} // namespace vellmoor
