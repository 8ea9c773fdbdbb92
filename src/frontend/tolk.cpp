/*
 * Plays a timed sequence of three pictures laid over one another, then darkens the screen and
 * moves on to the title. One full-screen rectangle is both the tap target and the black curtain,
 * and the end of its fade calls showTitle, whether the sequence ran out or was skipped.
 */
#include "scenes/common/GameScene.hpp"

namespace vellmoor {
namespace {

/// The maker's mark fades in and flickers alight. A tap cuts it short.
class Splash : public GameScene {
public:
    explicit Splash(Game& game) : GameScene(game) {
        animate(first, 800ms).fadeTo(1).after(200ms);
        animate(second, 1000ms).fadeTo(1).after(2000ms);
        // The flicker: on at 3100ms, off at 3160ms and on for good at 3220ms.
        animate(third, 10ms).fadeTo(1).after(3100ms);
        animate(third, 10ms).fadeTo(0).after(3160ms);
        animate(third, 10ms).fadeTo(1).after(3220ms);

        fader.tint = black;
        fader.onTap([this] { skip(); });
        animate(fader, 1400ms).fadeTo(1).after(4300ms).then([this] { showTitle(); });
    }

private:
    Image& hiddenPicture(std::string_view picture) {
        Image& image = addImage(picture, {480, 300});
        image.hide();
        return image;
    }

    void skip() {
        // The fader's waiting fade must go too, or it could call showTitle a second time.
        cancelAnimationsOf(second);
        cancelAnimationsOf(third);
        cancelAnimationsOf(fader);
        animate(fader, 500ms).fadeTo(1).holdingBusy().then([this] { showTitle(); });
    }

    void showTitle() {
        playMusic({9});
        leave(title);
    }

    Image& first = hiddenPicture("tolk1.jpg");
    Image& second = hiddenPicture("tolk2.jpg");
    Image& third = hiddenPicture("tolk3.jpg");
    Rectangle& fader = hotspot("skip", sceneCentre, sceneArtSize);
};

} // namespace

std::unique_ptr<Scene> makeSplash(Game& game) { return std::make_unique<Splash>(game); }

} // namespace vellmoor
