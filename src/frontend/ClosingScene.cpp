/*
 * Adds the Continue button, whose press calls the derived scene's `goOn`, and has it appear after
 * the pause.
 */
#include "frontend/ClosingScene.hpp"

#include "hud/Game.hpp"

namespace vellmoor {

ClosingScene::ClosingScene(Game& game, Duration pauseBeforeButton)
    : GameScene(game), button(add<ContinueButton>({480, 570 + game.screen.yShift}, *this, [this] { goOn(); })) {
    button.readableAlpha = 0;
    button.appear(pauseBeforeButton);
}

} // namespace vellmoor
