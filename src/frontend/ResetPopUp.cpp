/*
 * Builds the dialog once, hidden, then fades it in and out. `open` and `close` animate through the
 * scene, and the panel's animation holds `busy` until it is done.
 */
#include "frontend/ResetPopUp.hpp"

#include "frontend/Plates.hpp"
#include "hud/Game.hpp"

namespace vellmoor {

// `cancel` and `ok` are made on `panel`, so the class must go on declaring `panel` before them.
ResetPopUp::ResetPopUp(Engine& engine, GameScene& scene, double textSize)
    : Group(engine), scene(scene), cancel(addGlow(panel, "cancel", "btn2_over.png", {-202, 72})),
      ok(addGlow(panel, "ok", "btn2_over.png", {204, 72})) {
    const TextTables& texts = scene.game.texts();
    const Font font = scene.game.myFont();
    addInscription(panel, texts[Ui::resetGame], {font, 48}, {0, -70}, board.size);
    addInscription(panel, texts[Ui::cancel], {font, textSize}, {-200, 72}, cancel.size);
    addInscription(panel, texts[Ui::ok], {font, textSize}, {214, 72}, ok.size);

    dim.onTouch([](const Touch&) { return true; });
    cancel.onTap([this] { close(cancel); });
    ok.onTap([this] {
        // `this->` is needed: plain `scene` would name the constructor's parameter, which the
        // lambda does not capture.
        this->scene.game.resetGame();
        close(ok);
    });
    dim.hide();
    panel.hide();
}

void ResetPopUp::open() {
    scene.playSFX("sfx_button");
    // `close` leaves the chosen answer glowing, so both are darkened before the panel shows again.
    cancel.hide();
    ok.hide();
    panel.setScale(0.8);
    scene.animate(dim, 200ms).fadeTo(0.7);
    scene.animate(panel, 1500ms).scaleTo(1).fadeTo(1).ease(Ease::outElastic).holdingBusy();
}

void ResetPopUp::close(Image& answer) {
    scene.playSFX("sfx_button");
    answer.alpha = pressedGlow;
    scene.animate(dim, 200ms).fadeTo(0);
    scene.animate(panel, 200ms).scaleTo(0.8).fadeTo(0).holdingBusy();
}

} // namespace vellmoor
