/*
 * Fills the balloons from the tank in one timed sequence, then goes back to the garage. The early
 * stages are laid out as delays from a single start in inflate, and springUp takes over from them
 * with the full balloon.
 */
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The helium tank, which fills the balloons.
class HeliumTank : public CloseUp {
public:
    explicit HeliumTank(Game& game) : CloseUp(game, "vm2_closeup_helium_bg.jpg") {
        hear(crickets, 0.2); // The garage's level.
        // Each anchor is the point that a balloon turns and grows about, so it decides which end
        // stays put in the animations below.
        limp.anchor = {1, 0};
        limp.rotation = -10;
        swelling.anchor = {1, 0.5};
        swelling.rotation = -30;
        full.anchor = {0.5, 1};

        hotspot("tank", {480, 310}, {900, 540}).onTap([this] {
            if (!gameData.balloonsInflated) useItem(invBalloons, Text::heliumTank, [this] { inflate(); });
        });
    }

private:
    void inflate() {
        useUp(invBalloons, Hint::inflateBalloons, gameData.balloonsInflated);

        playSFX("vm2_sfx_fill_balloons");
        // These moves are relative: limp goes from x 340 to 370, and the absolute targets below
        // carry on from there.
        for (Image* part : {&limp, &swelling, &neck})
            animate(*part, 400ms).fadeTo(1).moveBy({30, 0}).ease(Ease::outQuad);
        animate(limp, 1000ms).moveTo({380, 185}).rotateTo(0).after(1400ms).ease(Ease::outElastic);
        animate(swelling, 1000ms).moveTo({295, 210}).rotateTo(0).after(1400ms).ease(Ease::outElastic);
        animate(swelling, 500ms).moveTo({285, 205}).scaleTo(1.35).after(1700ms);
        animate(limp, 2200ms).yTo(195).rotateTo(10).after(2100ms).ease(Ease::outElastic);
        animate(swelling, 2200ms).moveTo({260, 215}).scaleTo(1.6).rotateTo(70).after(2100ms).ease(Ease::outElastic);
        // This cuts in 100ms after the last stage starts. That stage would run until 4300ms, but
        // the scene is left at about 3200ms.
        after(2200ms, [this] { springUp(); }).holdingBusy();
    }

    void springUp() {
        animate(swelling, 100ms).fadeTo(0).scaleTo(1.5);
        full.show();
        // Unequal scales squash the balloon at first, and scaleTo(1) evens them out as it grows.
        full.scale = {0.3, 0.4};
        full.rotation = -20;
        animate(full, 1000ms).rotateTo(0).ease(Ease::outElastic);
        animate(full, 1000ms).scaleTo(1).holdingBusy().then([this] { leave(vm2_garage); });
    }

    Image& limp = overlay("vm2_closeup_helium_balloon2.png", {340, 175});
    Image& swelling = overlay("vm2_closeup_helium_balloon3.png", {265, 210});
    Image& neck = overlay("vm2_closeup_helium_balloon1.png", {300, 211});
    Image& full = overlay("vm2_closeup_helium_balloon4.png", {240, 220});
};

} // namespace

std::unique_ptr<Scene> makeHeliumTank(Game& game) { return std::make_unique<HeliumTank>(game); }

} // namespace vellmoor
