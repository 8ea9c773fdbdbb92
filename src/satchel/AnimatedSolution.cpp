#include "satchel/AnimatedSolution.hpp"

namespace vellmoor {

AnimatedSolution::AnimatedSolution(Game& game, std::string_view backgroundName, Vec2 pointerRest)
    : GameScene(game), background(addImage(backgroundName)), pointer(addImage("hint_pointer.png", pointerRest)) {
    keepWhatPlays(); // Like the hint guide that it belongs to.
    pointer.anchor = {0.6, 0};
    pointer.rotation = restingTilt;
}

void AnimatedSolution::startAnimation() {
    playCycle().then([this] { startAnimation(); });
}

} // namespace vellmoor
