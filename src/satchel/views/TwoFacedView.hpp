#pragma once

#include "engine/Snapshot.hpp"
#include "satchel/views/ItemView.hpp"

namespace vellmoor {

/// The view of an item that a button turns round. It always opens on the front.
class TwoFacedView : public ItemView {
protected:
    TwoFacedView(Game& game, Item subject);

    /// `pressed` is called before each turn.
    void addFlipButton(Vec2 at, Action pressed = {});
    [[nodiscard]] bool showsFront() const { return frontFace.isShown(); }

private:
    void flip();

    // Each face is drawn as one picture, so that its corners can be pulled into perspective.
    Snapshot& backFace;
    Snapshot& frontFace;

protected:
    Group& back = backFace.content;
    Group& front = frontFace.content;
};

} // namespace vellmoor
