/*
 * The potato has to be fitted before the switch does anything lasting. Until then a flick gives a
 * sound and a brief picture; afterwards it lights the lamps and slides to the shrink ray.
 * potatoBatteryFitted links the two touch areas.
 */
#include "scenes/back/ShrinkRayPower.hpp"

namespace vellmoor {
namespace {

/// The shrink ray's switch, and the place for the potato that powers it.
class PotatoControls : public CloseUp {
public:
    explicit PotatoControls(Game& game) : CloseUp(game, "vm2_closeup_potatocontrols_bg.jpg") {
        potato.onTap([this] {
            if (!gameData.potatoBatteryFitted) useItem(invPotato, Text::potatoControls, [this] { fitPotato(); });
        });
        hotspot("switch", {810, 420}, {200, 240}).onTap([this] {
            // Without the potato the flick leaves shrinkRayPowerOn untouched, so the switch still
            // works later. firstTime keeps further taps from starting the lamps again.
            if (!gameData.potatoBatteryFitted) flickDeadSwitch();
            else if (firstTime(gameData.shrinkRayPowerOn)) powerUp();
        });
    }

private:
    void fitPotato() {
        useUp(invPotato, gameData.potatoBatteryFitted);
        playSFX("vm2_sfx_place_potato");
        potato.show();
    }

    void flickDeadSwitch() {
        playSFX("vm2_sfx_locked_potato_dial");
        deadSwitch.show();
        // The flicked switch stays for 200 ms and fades in 50 ms, uncovering the switch in its old
        // position.
        animate(deadSwitch, 50ms).fadeTo(0).after(200ms);
    }

    void powerUp() {
        markHintDone(Hint::powerShrinkRay);
        playSFX("vm2_sfx_click_power");
        liveSwitch.show();
        // The exit is handed over as a callback, so lightLamps decides when the scene leaves.
        lightLamps(*this, "vm2_closeup_potatocontrols_light", {810, 486},
                   [this] { leave(vm2_closeup_shrinkray, slideLeft); });
    }

    Image& potato =
        touchableOverlay("potato", "vm2_closeup_potatocontrols_potato.jpg", {529, 247}, gameData.potatoBatteryFitted);
    Image& liveSwitch = overlay("vm2_closeup_potatocontrols_switchon.jpg", {810, 390});
    Image& deadSwitch = overlay("vm2_closeup_potatocontrols_switch_nopower.jpg", {810, 390});
};

} // namespace

std::unique_ptr<Scene> makePotatoControls(Game& game) { return std::make_unique<PotatoControls>(game); }

} // namespace vellmoor
