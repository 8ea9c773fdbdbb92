#pragma once

#include "engine/Emitter.hpp"
#include "engine/Engine.hpp"
#include "engine/Shape.hpp"
#include "runtime/Screen.hpp"

#include <utility>

namespace vellmoor {

/// A layer over the whole screen, HUD and all, in the screen's own pixels. It goes with the scene that owns it.
class ScreenLayer {
public:
    explicit ScreenLayer(Engine& engine) : layer(engine.stage.root.addGroup()) {}
    ScreenLayer(const ScreenLayer&) = delete;
    ScreenLayer& operator=(const ScreenLayer&) = delete;
    ~ScreenLayer() { layer.remove(); }

    Group& layer;
};

/// The finger that traces over a view. At rest it is an invisible circle as wide as the screen that lies over the
/// whole view, so that every touch comes to it; from touch-down to lift it shrinks to a fingertip 3 % of that, on the
/// layer above the screen, and trails sparkles where the view wants them.
class Fingertip {
public:
    enum class Trail { sparkles, none };

    Fingertip(Group& view, Engine& engine, const Screen& screen, Trail trail = Trail::sparkles);

    void comeDown(Vec2 finger);
    /// The fingertip keeps a little inside the screen's edges; the sparkles go with the finger all the way.
    void follow(Vec2 finger);
    /// Back to rest over the whole view, with the sparkles stopped.
    void lift();
    /// As `lift`, and no sparkle is left behind.
    void withdraw();

    [[nodiscard]] bool tracing() const { return down; }
    /// Whether the fingertip overlaps a circle of that radius about the node, as they lie on the screen.
    [[nodiscard]] bool reaches(const Node& centre, double circleRadius) const;

    void onTouch(Node::TouchHandler handler) { tracer.onTouch(std::move(handler)); }

private:
    static constexpr double tipScale = 0.03;
    /// How near the screen's edges the fingertip may come, in its pixels.
    static constexpr double edge = 50;

    void rest();

    Group& view;
    const Screen& screen;
    const double radius;
    Circle& tracer;
    ScreenLayer above;
    Emitter& sparkles;
    Trail trail;
    bool down = false;
};

} // namespace vellmoor
