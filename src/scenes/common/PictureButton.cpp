/*
 * Lays a lit picture over a plain one and switches it on by mouse or press, with `enabled` and the
 * plain picture's opacity deciding whether either counts.
 */
#include "scenes/common/PictureButton.hpp"

#include "hud/Game.hpp"

namespace vellmoor {
namespace {

constexpr double captionGap = 5;
/// What the narrowest screen leaves beside the widest button.
constexpr Vec2 captionRoom{255, 60};

} // namespace

PictureButton::PictureButton(Engine& engine, GameScene& scene, const ButtonLook& look)
    : Group(engine), plain(addImage(look.plain)), lit(addImage(look.lit)),
      caption(addLabel("", {}, {plain.size.x / 2 + captionGap, 0})), scene(scene), look(look) {
    plain.name = look.name;
    lit.hide();
    caption.anchor = {0, 0.5};
    translate();
    onHover(scene, plain, [this](bool isOver) {
        // The mouse waits for full opacity, while a press needs only more than `readableAlpha`: at
        // 0.9 a press counts and the mouse does not.
        if (enabled && plain.alpha == 1) lit.show(isOver);
    });
}

void PictureButton::onPress(Director::Action action) {
    plain.onTap([this, action = std::move(action)] {
        if (!enabled || plain.alpha <= readableAlpha) return;
        scene.playSFX("sfx_button");
        lit.show();
        action();
    });
}

void PictureButton::translate() {
    const Game& game = scene.game;
    caption.setStyle({game.myFont(), look.captionSize});
    caption.setText(game.isEnglish() ? "" : "(" + game.texts()[look.words] + ")");
    caption.shrinkToFit(captionRoom);
}

void onHover(GameScene& scene, const Shape& area, std::function<void(bool)> listener) {
    if (!scene.game.screen.isDesktop) return;
    scene.whileAlive.onMouseMove([&area, listener = std::move(listener)](Vec2 pointer) {
        // Going through the parent's space leaves out the area's own scale, so an area that grows
        // under the mouse is still tested by its old edges.
        if (!area.engine.busy) listener(area.localBounds().contains(area.parent()->toLocal(pointer) - area.position));
    });
}

} // namespace vellmoor
