/*
 * Turns an item over by squeezing one picture of it flat and then opening the other. A tap on the
 * button runs the caller's action before flip, so that action still sees the old side. Nothing
 * stores the side separately: it is read from whether the front is shown, and so changes halfway
 * through a turn.
 */
#include "satchel/views/TwoFacedView.hpp"

namespace vellmoor {
namespace {

constexpr Vec2 faceSize{1136, 726};
constexpr double half = faceSize.x / 2;

// A face seen edge-on. The edge that is further away is the shorter.
constexpr Corners rightEdgeAway{{half, 0}, {half, 0}, {-half, -150}, {-half, 150}};
// Offsets of 568, half of 1136, bring both sides to the midline, and 150 at each end cuts the far
// edge from 726 to 426.
constexpr Corners leftEdgeAway{{half, 150}, {half, -150}, {-half, 0}, {-half, 0}};

} // namespace

TwoFacedView::TwoFacedView(Game& game, Item subject)
    : ItemView(game, subject), backFace(add<Snapshot>({}, faceSize)), frontFace(add<Snapshot>({}, faceSize)) {
    backFace.hide();
}

void TwoFacedView::addFlipButton(Vec2 at, Action pressed) {
    Image& button = picture(*this, {"flipbtn.jpg", "flipbtn_mask.jpg"}, at, hidden);
    button.setScale(1.5);
    animate(button, 500ms).fadeTo(1).after(500ms);
    animate(button, 1000ms).scaleTo(1).ease(Ease::outElastic).after(500ms);

    button.named("flip").onTap([this, &button, pressed = std::move(pressed)] {
        if (pressed) pressed();
        playSFX("sfx_button");
        animate(button, 100ms).scaleTo(0.9);
        animate(button, 1000ms).scaleTo(1).ease(Ease::outElastic).after(100ms);
        flip();
    });
}

void TwoFacedView::flip() {
    Snapshot& leaving = showsFront() ? frontFace : backFace;
    Snapshot& coming = showsFront() ? backFace : frontFace;
    animate(leaving, 500ms).to(leaving.corners, rightEdgeAway).ease(Ease::inQuad).holdingBusy().then([&, this] {
        leaving.hide();
        coming.show();
        // Set before opening, because an earlier turn has left this face squeezed the other way.
        coming.corners = leftEdgeAway;
        animate(coming, 500ms).to(coming.corners, {}).ease(Ease::outQuad).holdingBusy();
    });
}

} // namespace vellmoor
