#include "scenes/back/ShrinkRayPower.hpp"

namespace vellmoor {
namespace {

/// The ray itself. Once its switch is thrown it charges, and the view draws back for the shot.
class ShrinkRay : public CloseUp {
public:
    explicit ShrinkRay(Game& game) : CloseUp(game, "vm2_closeup_shrinkray_bg.jpg") {
        describe("ray", {810, 420}, sceneArtSize, Text::shrinkRay);
        describe("muzzle", {185, 330}, {200, 250}, Text::shrinkRay);
        if (shrinkRayIsCharging(gameData)) after(1000ms, [this] { charge(); }).holdingBusy();
    }

private:
    void charge() {
        playSFX("vm2_sfx_shrink_sequence");
        rumble(*this, 0.02, 1400ms);
        lightLamps(*this, "vm2_closeup_shrinkray_light", {427, 238}, [this] { leave(vm2_stormcellar); });
    }
};

} // namespace

std::unique_ptr<Scene> makeShrinkRay(Game& game) { return std::make_unique<ShrinkRay>(game); }

} // namespace vellmoor
