/*
 * Handles the car's end of the cord: plugging it in, and pressing the button that powers the
 * garage. The plug depends on the same saved flag as the garage's socket, and the button does its
 * work only once that flag is set.
 */
#include "scenes/common/Place.hpp"
#include "scenes/front/ExtensionCord.hpp"

namespace vellmoor {
namespace {

/// The car's dashboard: a socket, and the button that sends the car's power down the cord to the garage.
class InsideCar : public CloseUp {
public:
    explicit InsideCar(Game& game) : CloseUp(game, "vm2_closeup_insidecar_bg.jpg") {
        hear(crickets, 0.3); // The level outside the garage.
        hotspot("socket", {600, 220}, {160, 200}).onTap([this] {
            if (!gameData.extensionCordPlugged) offerSocket(*this, Text::carSocket, plug);
        });
        hotspot("button", {840, 250}, {260, 200}).onTap([this] {
            if (!gameData.extensionCordPlugged) press().then([this] { popText(Text::carNotConnected); });
            else if (firstTime(gameData.garageOnCarPower)) powerGarage();
        });
    }

private:
    Animation press() {
        playSFX("vm2_sfx_car_button");
        pressedButton.show();
        // The pressed look stays for 200ms and fades for 100ms. Callers chain on the returned
        // animation, so their effect comes at 300ms, when the button is up again.
        return animate(pressedButton, 100ms).fadeTo(0).after(200ms).holdingBusy();
    }

    void powerGarage() {
        markHintDone(Hint::powerGarage);
        press().then([this] {
            greenLight.show();
            // Counted from the end of the press, so the scene is left about 800ms after the tap.
            after(500ms, [this] { leave(vm2_outsidegarage); }).holdingBusy();
        });
    }

    Image& plug = overlay("vm2_closeup_insidecar_plug.jpg", {442, 413}, gameData.extensionCordPlugged);
    Image& greenLight = overlay("vm2_closeup_insidecar_greenlight.jpg", {766, 240}, gameData.garageOnCarPower);
    Image& pressedButton = overlay("vm2_closeup_insidecar_button.jpg", {868, 251});
};

} // namespace

std::unique_ptr<Scene> makeInsideCar(Game& game) { return std::make_unique<InsideCar>(game); }

} // namespace vellmoor
