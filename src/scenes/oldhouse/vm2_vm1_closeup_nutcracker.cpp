#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The nutcracker soldier on the hutch. An empty hand works his jaw; a gumball dropped in is chewed flat, turned over
/// and chewed again, and the gum is left in his open mouth to be taken.
class Nutcracker : public CloseUp {
public:
    explicit Nutcracker(Game& game) : CloseUp(game, "vm2_vm1_closeup_nutcracker_bg.jpg") {
        gumball.hide();
        gum.hide();
        if (chewed()) gum.show();
        gum.scale.x = -1;

        everywhere("nutcracker").onTap([this] {
            if (!gameData.nutcrackerFedGumball)
                useItem(
                    invGumball, [this] { snap(); }, [this] { feed(); });
            else if (takeItem(gameData.chewedGumTaken, invChewedGum, Text::chewedGumTaken)) gum.hide();
        });
    }

private:
    static constexpr double shut = 460;
    static constexpr double open = 532;

    [[nodiscard]] bool chewed() const { return gameData.nutcrackerFedGumball && !gameData.chewedGumTaken; }

    Animation moveJaw(double y, Duration time, Ease curve) { return animate(jaw, time).yTo(y).ease(curve); }

    /// Nothing to crack: the jaw drops and bounces shut.
    void snap() {
        holdBusyFor(1300ms);
        playSFX("vm2_vm1_sfx_nutcracker");
        moveJaw(540, 300ms, Ease::inQuad);
        moveJaw(shut, 1000ms, Ease::outBounce).after(300ms);
    }

    void feed() {
        useUp(invGumball, Hint::chewGumball, gameData.nutcrackerFedGumball);
        dropIn();
    }

    // The chew, step by step, each beginning as the one before ends; taps wait until the last.

    void dropIn() {
        playSFX("vm2_vm1_sfx_nutcracker_gum");
        moveJaw(528, 500ms, Ease::inOutQuad);
        animate(gumball, 200ms).fadeTo(1).after(600ms);
        animate(gumball, 500ms).yTo(352).after(600ms).ease(Ease::outBounce).holdingBusy().then([this] { squash(); });
    }

    void squash() {
        moveJaw(480, 500ms, Ease::outQuad);
        animate(gumball, 500ms).yTo(320).scaleTo({2, 0.5}).after(50ms).ease(Ease::outQuad).holdingBusy().then([this] {
            chewOnce();
        });
    }

    /// The jaw opens on the gumball gone to gum.
    void chewOnce() {
        gum.scale = {1.1, 0.3};
        gum.position.y = 316;
        animate(gum, 200ms).fadeTo(1);
        animate(gum, 500ms).scaleTo(1).yTo(344).ease(Ease::inQuad);
        animate(gumball, 400ms).fadeTo(0).yTo(325).to(gumball.scale.y, 0.8);
        moveJaw(open, 500ms, Ease::inQuad).holdingBusy().then([this] { chomp(2); });
    }

    /// Shut on the gum, flattening it, and open again with the gum turned over; as often as is left.
    void chomp(int left) {
        animate(gum, 500ms).to(gum.scale, {-1.1, 0.01}).yTo(306).ease(Ease::inOutQuad);
        moveJaw(shut, 500ms, Ease::inOutQuad).holdingBusy().then([this, left] {
            gum.scale.x = -1.1;
            animate(gum, 800ms).scaleTo({-1, 1}).yTo(344).ease(Ease::inQuad);
            Animation opening = moveJaw(open, 800ms, Ease::inQuad).holdingBusy();
            if (left > 1) opening.then([this, left] { chomp(left - 1); });
        });
    }

    Image& gumball =
        masked(overlay("vm2_vm1_closeup_gumball_ball.jpg", {490, 340}), "vm2_vm1_closeup_gumball_ballmask.jpg");
    Image& jaw = masked(overlay("vm2_vm1_closeup_nutcracker_jaw.jpg", {476, chewed() ? open : shut}, true),
                        "vm2_vm1_closeup_nutcracker_jawmask.jpg");
    Image& gum = overlay("vm2_vm1_closeup_nutcracker_gum2.png", {490, 344}, true);
};

} // namespace

std::unique_ptr<Scene> makeNutcracker(Game& game) { return std::make_unique<Nutcracker>(game); }

} // namespace vellmoor
