/*
 * Fades a picture button in on request and out again on each press, before running the caller's
 * action.
 */
#include "scenes/common/ContinueButton.hpp"

namespace vellmoor {
namespace {

constexpr Duration fadeTime = 500ms;

constexpr ButtonLook withCaptionSize(ButtonLook look, double size) {
    look.captionSize = size;
    return look;
}

} // namespace

ContinueButton::ContinueButton(Engine& engine, GameScene& scene, Director::Action action, double captionSize)
    : PictureButton(engine, scene, withCaptionSize(continueLook, captionSize)) {
    plain.hide();
    caption.hide();
    onPress([this, &scene, action = std::move(action)] {
        // A press can come while appear is still fading the button in. Unless those fades are
        // cancelled first, they would bring it back after it was hidden.
        scene.cancelAnimationsOf(plain);
        scene.cancelAnimationsOf(caption);
        plain.hide();
        scene.animate(lit, fadeTime).fadeTo(0);
        scene.animate(caption, fadeTime).fadeTo(0);
        action();
    });
}

void ContinueButton::appear(Duration delay) {
    scene.animate(plain, fadeTime).fadeTo(1).after(delay);
    scene.animate(caption, fadeTime).fadeTo(1).after(delay);
}

} // namespace vellmoor
