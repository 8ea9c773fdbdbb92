#pragma once

#include "engine/DrawList.hpp"
#include "engine/Touch.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace vellmoor {

class Engine;
class Group;

/// Shows an object only where the mask's picture is bright, and not at all outside it.
struct Mask {
    std::shared_ptr<Texture> texture;
    /// Of the mask's centre, from the centre of the masked picture or the origin of the masked group.
    Vec2 position;
    Vec2 scale{1, 1};
    double rotation = 0;
};

/// An object of the display list. Its group owns it, and its animations end silently when it is destroyed.
class Node {
public:
    /// Returns whether it claims the event; if not, the event goes on to what lies beneath.
    using TouchHandler = std::function<bool(const Touch&)>;

    explicit Node(Engine& engine) : engine(engine) {}
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    Vec2 position;
    Vec2 scale{1, 1};
    double rotation = 0;
    double alpha = 1;
    /// Takes touches even at alpha 0.
    bool hitTestable = false;
    Mask mask;
    /// What a play script calls it.
    std::string name;

    void show(bool shown = true) { alpha = shown ? 1 : 0; }
    void hide() { alpha = 0; }
    [[nodiscard]] bool isShown() const { return alpha > 0; }
    void setScale(double both) { scale = {both, both}; }

    void setMask(std::string_view picture, Vec2 centre = {});
    void removeMask() { mask = {}; }

    /// Calls `action` when a touch begins here while `busy` is free. Claims every phase, wherever the finger goes,
    /// unless `passesTouch`.
    Node& onTap(std::function<void()> action);
    /// Lets the touches that `onTap` sees go on to what lies beneath.
    Node& passesTouch();
    /// Every phase of every touch, whatever `busy` says. Replaces any earlier handler; null removes it.
    Node& onTouch(TouchHandler handler);
    Node& named(std::string scriptName);
    [[nodiscard]] bool listens() const { return touchHandler != nullptr; }
    [[nodiscard]] bool letsTapsPass() const { return !claimsTaps; }

    /// Sends the rest of the present touch here, wherever it goes.
    void takeFocus();
    void releaseFocus();
    [[nodiscard]] bool hasFocus() const;

    [[nodiscard]] Group* parent() const { return parent_; }
    void toFront();
    void toBack();
    /// Moves to the top of another group. Local coordinates, animations and focus are kept.
    void moveInto(Group& group);
    /// Destroys the object at once.
    void remove();

    [[nodiscard]] Transform transform() const { return Transform::of(position, rotation, scale); }
    [[nodiscard]] Transform stageTransform() const;
    [[nodiscard]] Vec2 toStage(Vec2 local = {}) const { return stageTransform()(local); }
    [[nodiscard]] Vec2 toLocal(Vec2 stagePoint) const;
    /// Around the object, in its own coordinates.
    [[nodiscard]] virtual Bounds localBounds() const = 0;
    /// The four corners of `localBounds` on the stage.
    [[nodiscard]] virtual Corners stageCorners() const;
    /// Around the object, in its group's coordinates.
    [[nodiscard]] Bounds bounds() const;

    void draw(DrawList& list, const DrawState& inherited) const;
    /// Appends the listening objects under a point of the group's coordinates, topmost first, each group after its
    /// children. Returns whether anything at all lies there.
    bool hitTest(Vec2 point, std::vector<Node*>& listeners);

    Engine& engine;

protected:
    virtual void drawContent(DrawList& list, const DrawState& state) const = 0;
    virtual bool hitContent(Vec2 local, std::vector<Node*>& listeners) = 0;
    [[nodiscard]] virtual Vec2 maskOrigin() const { return {}; }

private:
    friend class Group;
    friend class Snapshot;
    friend class Stage;

    Group* parent_ = nullptr;
    /// For the content of a snapshot, which no group owns.
    const Node* holder = nullptr;
    /// Shared, so that a handler outlives its call even if it destroys the object.
    std::shared_ptr<TouchHandler> touchHandler;
    bool claimsTaps = true;
};

} // namespace vellmoor
