/*
 * Dims the screen and shows a bubble that points at an item's icon, until a tap anywhere on it
 * continues. One overlay group is kept for good and filled anew by each call to show. The tap
 * starts the fade-out and runs the callback, and the contents are destroyed only when the fade has
 * ended.
 */
#include "hud/SuperItemTutorial.hpp"

#include "hud/Game.hpp"

namespace vellmoor {

SuperItemTutorial::SuperItemTutorial(Game& game, Group& layer)
    : game(game), overlay(layer.addGroup()), director(game.engine) {
    overlay.hitTestable = true; // The scene is out of reach even before the overlay has appeared.
}

// iconX is in the coordinates of the screen, not of the bubble.
void SuperItemTutorial::show(double iconX, std::function<void()> onContinue) {
    const Vec2 screenSize = game.screen.size;
    director.cancelAnimationsOf(overlay);
    overlay.clear();
    Rectangle& shade = overlay.addRectangle(screenSize / 2, screenSize, black);
    Group& bubble = addBubble(iconX);
    Node& tapArea = overlay.hotspot("tutorial", screenSize / 2, screenSize);
    tapArea.onTap([this, &tapArea, onContinue = std::move(onContinue)] {
        // A tap during the first 500 ms, before anything has appeared, is swallowed without
        // effect.
        if (!overlay.isShown()) return;
        director.cancelAnimationsOf(overlay);
        director.animate(overlay, 200ms).fadeTo(0).then([this, &tapArea] {
            // A finger still resting here must not lift onto the item view once the tap area has gone.
            const bool isTouched = tapArea.hasFocus();
            overlay.clear();
            if (isTouched) overlay.takeFocus();
        });
        // Runs at once, while the overlay is still fading.
        onContinue();
    });

    overlay.hide();
    shade.hide();
    bubble.setScale(0.6);
    director.animate(overlay, 200ms).fadeTo(1).after(500ms);
    director.animate(shade, 200ms).fadeTo(0.5).after(500ms);
    director.animate(bubble, 1200ms).scaleTo(1).after(500ms).ease(Ease::outElastic);
}

Group& SuperItemTutorial::addBubble(double iconX) {
    const Screen& screen = game.screen;
    const double u = screen.retinaMultiplier;
    const double inset = screen.insets.bottom;

    // The same point as the origin of the open satchel, so the 56 must follow the satchel's
    // height.
    Group& bubble = overlay.addGroup({screen.size.x / 2, screen.size.y - inset - 56 * u});
    Group& content = bubble.addGroup({0, -inset});
    content.addImage(screen.hudPicture("superitemtutpop_bg"), {0, 21 * u}).anchor = {0.5, 1};
    // The bubble stands at mid-screen, so that is taken off: on a screen 800 wide, an icon at 250
    // puts the arrow at -150.
    content.addImage(screen.hudPicture("superitemtutpop_arrow"), {iconX - bubble.position.x, 0}).anchor = {0.5, 1};

    const Ui prompt = screen.isDesktop ? Ui::continuePromptDesktop : Ui::continuePromptTouch;
    for (const auto& [row, y] : {std::pair{Ui::superItemHeading, -168}, {Ui::superItemBody, -110}, {prompt, -45}}) {
        Label& label = content.addLabel(game.texts()[row], {game.myFont(), 17 * u, 350 * u, Align::centre}, {0, y * u});
        // Hung from their top edges, the texts grow downwards when a translation needs more lines.
        label.anchor = {0.5, 0};
        label.tint = black;
    }
    return bubble;
}

} // namespace vellmoor
