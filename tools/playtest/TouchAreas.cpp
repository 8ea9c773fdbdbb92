/*
 * Finds the nodes that listen for touches, and the points at which a touch would get to them. The
 * stage's tree is walked from the top down to list them; a grid of probes is then laid over an
 * area and tried against the stage's own hit test. Drawing the outlines uses both, to put a name
 * where its area can be touched.
 */
#include "playtest/TouchAreas.hpp"

#include <algorithm>

namespace vellmoor {
namespace {

void collect(Node& node, std::vector<Node*>& areas) {
    // Returning here leaves out the whole subtree, not just this node.
    if (!node.isShown() && !node.hitTestable) return;
    if (const auto* group = dynamic_cast<Group*>(&node))
        for (auto child = group->children().rbegin(); child != group->children().rend(); ++child)
            collect(**child, areas);
    // A group comes after its children, which lie in front of it.
    if (node.listens()) areas.push_back(&node);
}

/// A grid over the unit square, from the middle outwards.
std::vector<Vec2> makeProbes() {
    // An odd number puts one probe exactly in the middle: (20 + 0.5) / 41 is 0.5.
    constexpr int perSide = 41;
    std::vector<Vec2> probes;
    for (int row = 0; row < perSide; ++row)
        for (int column = 0; column < perSide; ++column) probes.push_back(Vec2(column + 0.5, row + 0.5) / perSide);
    std::ranges::stable_sort(probes, {}, [](Vec2 probe) { return (probe - Vec2(0.5, 0.5)).length(); });
    return probes;
}

std::vector<Vec2> outlineOf(const Node& area) {
    if (const auto* circle = dynamic_cast<const Circle*>(&area)) {
        std::vector<Vec2> ring;
        // Steps of 15 degrees give 24 points, taken about the circle's own centre and then carried
        // to the stage.
        for (int degrees = 0; degrees < 360; degrees += 15)
            ring.push_back(area.toStage(Vec2(circle->size.x / 2, 0).rotated(degrees)));
        return ring;
    }
    const Corners corners = area.stageCorners();
    return {corners.topLeft, corners.topRight, corners.bottomRight, corners.bottomLeft};
}

} // namespace

std::vector<Node*> touchAreas(Engine& engine) {
    std::vector<Node*> areas;
    collect(engine.stage.root, areas);
    return areas;
}

std::optional<Vec2> pointReaching(const Node& area) {
    static const std::vector<Vec2> probes = makeProbes();
    const Bounds screen{{1, 1}, area.engine.system.device().size - Vec2(1, 1)};
    const Corners corners = area.stageCorners();

    std::optional<Vec2> throughOthers;
    for (const Vec2 probe : probes) {
        const Vec2 point = corners.at(probe);
        if (!screen.contains(point)) continue;
        const std::vector<Node*> listeners = area.engine.stage.listenersAt(point);
        const auto place = std::ranges::find(listeners, &area);
        if (place == listeners.end()) continue;
        // Nothing is in front here, and the probes run outwards from the middle, so no later one
        // can be better.
        if (place == listeners.begin()) return point;
        // Remembers the nearest point where all in front let taps pass, but goes on looking for a
        // clear one.
        if (!throughOthers && std::ranges::all_of(listeners.begin(), place, &Node::letsTapsPass)) throughOthers = point;
    }
    return throughOthers;
}

std::optional<Vec2> pointReaching(Engine& engine, std::string_view name) {
    for (const Node* area : touchAreas(engine))
        if (area->name == name)
            if (const auto point = pointReaching(*area)) return point;
    return std::nullopt;
}

void outlineTouchAreas(Group& sheet) {
    constexpr Color ink{0.2, 1, 0.3};
    const double pen = sheet.engine.system.device().size.y / 400;

    for (const Node* area : touchAreas(sheet.engine)) {
        const std::vector<Vec2> outline = outlineOf(*area);
        for (std::size_t i = 0; i < outline.size(); ++i) {
            // The remainder joins the last point to the first. Each side is a thin rectangle about
            // its midpoint: from (0, 0) to (10, 0) it is 10 long, centred on (5, 0).
            const Vec2 side = outline[(i + 1) % outline.size()] - outline[i];
            sheet.addRectangle(outline[i] + side / 2, {side.length(), pen}, ink).rotation = side.angle();
        }
        if (area->name.empty()) continue;
        const Vec2 middle = pointReaching(*area).value_or(area->stageCorners().at({0.5, 0.5}));
        // Made before the label so as to lie beneath it, and sized afterwards, once the label's
        // size is known.
        Rectangle& plate = sheet.addRectangle(middle, {}, black);
        Label& label = sheet.addLabel(area->name, {.size = 7 * pen}, middle);
        label.tint = ink;
        plate.size = label.size;
        plate.alpha = 0.7;
    }
}

} // namespace vellmoor
