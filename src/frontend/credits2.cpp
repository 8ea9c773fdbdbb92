#include "hud/Game.hpp"
#include "scenes/common/PictureButton.hpp"

namespace vellmoor {
namespace {

/// The credits roll up the screen, rest on their last lines, and come round again.
class Credits : public GameScene {
public:
    explicit Credits(Game& game) : GameScene(game) {
        roll.anchor = {0.5, 0};
        after(1000ms, [this] { rollFrom(40); });

        // The roll darkens into the ground under the button rather than ending on a hard edge.
        addImage("credits_fade.png", {480, 570 + game.screen.yShift}, {1440, 240});
        add<PictureButton>({480, 580 + game.screen.yShift}, *this, optionsLook).onPress([this] {
            leave(options, slideRight);
        });
        playMusic({9});
    }

private:
    void rollFrom(double top) {
        roll.position.y = top;
        animate(roll, 44000ms).yTo(-1712);
        animate(roll, 7200ms).yTo(-2088).after(46000ms).then([this] { rollFrom(520); });
    }

    Rectangle& background = addRectangle(sceneCentre, sceneArtSize, black);
    Image& roll = addImage("credits.jpg", {480, 40}, {1440, 2048});
};

} // namespace

std::unique_ptr<Scene> makeCredits(Game& game) { return std::make_unique<Credits>(game); }

} // namespace vellmoor
