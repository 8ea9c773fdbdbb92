/*
 * Waits for the utility knife on the taped package, then plays one cut and hands over to the
 * opened package's close-up. The flag that cutOpen passes to useUp also decides whether a tap
 * still asks for the knife.
 */
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The package by the front door, taped shut until the utility knife cuts it open.
class TapedPackage : public CloseUp {
public:
    explicit TapedPackage(Game& game) : CloseUp(game, "vm2_closeup_deliverybox1_bg.jpg") {
        hear(crickets, 0.4); // The level in front of the house.
        hotspot("package", {480, 310}, {900, 540}).passesTouch().onTap([this] {
            if (!gameData.deliveryBoxCutOpen) useItem(invUtilityKnife, Text::packageTaped, [this] { cutOpen(); });
        });
    }

private:
    void cutOpen() {
        useUp(invUtilityKnife, gameData.deliveryBoxCutOpen);

        playSFX("vm2_sfx_open_package");
        knife.rotation = 20;
        animate(knife, 200ms).fadeTo(1);
        // Delays count from this moment, so the strokes must add up: the cut runs from 900ms to
        // 1700ms, and then the knife lifts away.
        animate(knife, 600ms).moveTo({250, 190}).rotateTo(0);
        animate(knife, 800ms).moveTo({800, 100}).after(900ms);
        animate(knife, 200ms).moveTo({800, 0}).rotateTo(-10).fadeTo(0).after(1700ms);
        // This is the next scene's own background, so leaving with noEffect shows no jump.
        animate(opened, 200ms).fadeTo(1).after(1900ms).holdingBusy().then([this] {
            leave(vm2_closeup_deliverybox2, noEffect);
        });
    }

    Image& knife =
        overlay(maskedGroup("vm2_closeup_deliverybox1_mask.jpg"), "vm2_closeup_deliverybox1_knife.png", {400, 0});
    Image& opened = overlay("vm2_closeup_deliverybox2_bg.jpg", sceneCentre);
};

} // namespace

std::unique_ptr<Scene> makeTapedPackage(Game& game) { return std::make_unique<TapedPackage>(game); }

} // namespace vellmoor
