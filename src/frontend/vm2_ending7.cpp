#include "frontend/ClosingScene.hpp"

namespace vellmoor {
namespace {

/// Grandpa holds up the deed, and thanks the player.
class Ending7 : public ClosingScene {
public:
    explicit Ending7(Game& game) : ClosingScene(game, 3500ms) {
        button.toFront();
        popText(Text::grandpaThanksYou, {.fadeIn = true, .delay = 2000ms, .hold = true});
    }

private:
    void goOn() override {
        playMusic({8});
        leave(vm2_ending8);
    }

    Image& picture = addImage("vm2_ending7_bg.jpg", sceneCentre, sceneArtSize);
};

} // namespace

std::unique_ptr<Scene> makeEnding7(Game& game) { return std::make_unique<Ending7>(game); }

} // namespace vellmoor
