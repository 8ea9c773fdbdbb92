/*
 * Counts down in ticks of one second, keeping the time left in the saved game so that a later run
 * can go on from there. `decrementHint` shows the share left, stores the time less one tick and
 * sets a timer to call itself; at zero it advances the hint and flashes the glow.
 */
#include "hud/HintCountdown.hpp"

#include "hud/Game.hpp"

namespace vellmoor {
namespace {

constexpr Duration tick = 1s;

} // namespace

HintCountdown::HintCountdown(Game& game, Group& button)
    : game(game), unlit(button.addImage(game.screen.hudPicture("mag_button_off"))),
      lit(button.addImage(game.screen.hudPicture("mag_button"))),
      glow(button.addImage(game.screen.hudPicture("mag_button_glow"))), director(game.engine) {
    unlit.anchor = lit.anchor = glow.anchor = {0, 1};
    lit.setMask(game.screen.hudPicture("mag_button_mask"), {0, -23 * game.screen.retinaMultiplier});
    glow.hide();
    if (game.saved.hintTimeRemaining > 0ms) decrementHint();
}

void HintCountdown::start() {
    if (isRunning()) return;
    game.saved.hintTimeRemaining = hintDelay;
    decrementHint();
}

void HintCountdown::stop() {
    nextTick.cancel();
    showShareLeft(0);
}

void HintCountdown::decrementHint() {
    Duration& remaining = game.saved.hintTimeRemaining;
    showShareLeft(std::chrono::duration<double>(remaining) / hintDelay);
    if (remaining > 0ms) {
        remaining = std::max(remaining - tick, Duration::zero());
        // Stored before the tick is waited out, so quitting during it does not give that second
        // back.
        game.saved.saveHintTimeRemaining();
        nextTick = director.after(tick, [this] { decrementHint(); });
    } else {
        game.saved.advanceHint();
        director.animate(glow, 200ms).fadeTo(1);
        director.animate(glow, 1000ms).fadeTo(0).after(200ms);
    }
}

void HintCountdown::showShareLeft(double share) {
    // The mask travels from 20 units at a full share through -1 at half to -22 at none, and so
    // uncovers the lit glass upwards.
    lit.mask.position.y = (-22 + 42 * share) * game.screen.retinaMultiplier;
}

} // namespace vellmoor
