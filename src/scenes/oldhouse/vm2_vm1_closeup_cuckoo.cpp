#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The top of the cuckoo clock, working again. On the first visit the view starts on the clock's face, rises to the
/// housing, and the cuckoo springs out on its arm holding an ornament in its beak, which can be taken from it at
/// once; after that the doors stand open and the bird stays out.
class Cuckoo : public CloseUp {
public:
    explicit Cuckoo(Game& game) : CloseUp(game, "vm2_vm1_closeup_cuckoo_bg.jpg") {
        background.moveInto(clock);
        background.toBack();
        ornament.anchor = {0.5, 0.2};
        arm.anchor = {1, 1};
        const bool popping = firstTime(gameData.cuckooPoppedOut);
        if (popping || gameData.cuckooOrnamentTaken) tuckIn(ornament);
        if (popping) {
            fold(arm);
            popOut();
        }

        everywhere("cuckoo").onTap([this] {
            if (!takeItem(gameData.cuckooOrnamentTaken, invDecorativeOrnament, Text::ornamentTaken)) return;
            cancelAnimationsOf(ornament);
            ornament.hide();
        });
    }

private:
    static constexpr Vec2 ornamentOut{320, 295};
    static constexpr double viewHeight = 726;

    static void tuckIn(Image& ornament) {
        ornament.hide();
        ornament.setScale(0.2);
        ornament.rotation = -30;
        ornament.position = {460, 320};
    }

    static void fold(Image& arm) {
        arm.hide();
        arm.scale = {0.2, 0.5};
        arm.rotation = 10;
    }

    /// The view waits on the face, pans up to the housing, and the bird bursts out.
    void popOut() {
        holdBusyFor(2500ms);
        clock.position.y = -viewHeight;
        animate(clock, 1000ms).yTo(0).after(1000ms).ease(Ease::inOutQuad).then([this] { springOut(); });
    }

    void springOut() {
        playSFX("vm2_vm1_sfx_cuckoo");
        animate(doors, 200ms).fadeTo(1);
        animate(arm, 200ms).fadeTo(1).after(200ms);
        animate(arm, 2000ms).scaleTo(1).rotateTo(0).after(200ms).ease(Ease::outElastic);
        animate(ornament, 200ms).fadeTo(1).after(200ms);
        animate(ornament, 2000ms).xTo(ornamentOut.x).scaleTo(1).after(200ms).ease(Ease::outElastic);
        animate(ornament, 3000ms).yTo(ornamentOut.y).rotateTo(0).after(200ms).ease(Ease::outElastic);
    }

    Group& clock = addGroup();
    Image& face = overlay(clock, "vm2_vm1_closeup_clock_bg.jpg", {480, 320 + viewHeight}, true);
    Image& doors = overlay(clock, "vm2_vm1_closeup_cuckoo_doorsopen.jpg", {481, 320}, gameData.cuckooPoppedOut);
    Image& ornament = overlay(clock, "vm2_vm1_closeup_cuckoo_piece.png", ornamentOut, true);
    Image& arm = overlay(clock, "vm2_vm1_closeup_cuckoo_arm.png", {500, 380}, true);
};

} // namespace

std::unique_ptr<Scene> makeCuckoo(Game& game) { return std::make_unique<Cuckoo>(game); }

} // namespace vellmoor
