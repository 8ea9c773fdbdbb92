#include "hud/Game.hpp"
#include "satchel/views/TwoFacedView.hpp"
#include "scenes/common/GarageDoor.hpp"
#include "scenes/common/GaragePower.hpp"

namespace vellmoor {
namespace {

/// The garage door opener: a button in front, and a battery compartment behind. It works only in sight of the door,
/// and then gets out of the way so that the player sees the door move.
class GarageOpenerView : public TwoFacedView {
public:
    explicit GarageOpenerView(Game& game) : TwoFacedView(game, invGarageDoorOpener) {
        hotspot("opener", {20, -40}, {600, 400}).onTap([this] {
            if (showsFront()) pressButton();
            else if (!gameData.openerBatteryLidOpen) openLid();
            else if (!gameData.openerBatteriesIn)
                combine(invBatteries, Text::openerCompartmentEmpty, [this] { putBatteriesIn(); });
        });
        addFlipButton({250, 70});
    }

private:
    void openLid() {
        remember(gameData.openerBatteryLidOpen);
        playSFX("vm2_sfx_garage_opener_opened");
        emptyCompartment.show();
    }

    void putBatteriesIn() {
        useUp(invBatteries, gameData.openerBatteriesIn);

        playSFX("vm2_sfx_place_batteries");
        emptyCompartment.hide();
        batteries.show();
        animate(batteries, 200ms).fadeTo(0).after(400ms).holdingBusy();
    }

    /// The press decides, and saves, what the signal does. The button's spring only shows it.
    void pressButton() {
        playSFX("vm2_sfx_garage_opener_click");
        button.hide();
        animate(button, 100ms).fadeTo(1).after(200ms).holdingBusy().then(sendSignal());
    }

    Action sendSignal() {
        const SceneId room = game.stagehand.rememberedRoom();
        auto* door = dynamic_cast<GarageDoor*>(game.stagehand.currentScene());

        if (!gameData.openerBatteriesIn) return [this] { popText(Text::openerDead); };
        if (!garageHasPower(gameData)) return [this] { popText(Text::noPower); };
        if (!door && room != vm2_outsidegarage) {
            const Text refusal = room == vm2_garage ? Text::openerInsideGarage : Text::openerOutOfRange;
            return [this, refusal] { popText(refusal); };
        }
        const bool opens = !gameData.garageDoorOpen;
        if (!opens) markHintDone(Hint::closeGarageDoor);
        if (!door) return orderFromCloseUp(opens);
        remember(gameData.garageDoorOpen, opens);
        return [this, door, opens] { after(200ms, [this, door, opens] { work(*door, opens); }).holdingBusy(); };
    }

    void work(GarageDoor& door, bool opens) {
        putAway();
        if (opens) door.openGarageDoor1();
        else door.closeGarageDoor1();
    }

    /// Steps back from the car. The room finds the order waiting, makes it, and moves the door.
    Action orderFromCloseUp(bool opens) {
        remember(opens ? gameData.garageDoorOpenPending : gameData.garageDoorClosePending);
        return [this] {
            leave(vm2_outsidegarage); // First, since no scene can be left while a view fades.
            putAway();
        };
    }

    void putAway() {
        game.stagehand.hideInventoryPop();
        hud.changeHUDtoGame();
    }

    Image& frontOfCase = front.addImage("vm2_superitem_opener_front.png", {20, -70});
    Image& button = front.addImage("vm2_superitem_opener_button.png", {84, -189});
    Image& backOfCase = back.addImage("vm2_superitem_opener_back.png", {20, -70});
    Image& emptyCompartment = picture(back, {"vm2_superitem_opener_batterycompartment1.png"}, {-117, -192},
                                      gameData.openerBatteryLidOpen && !gameData.openerBatteriesIn);
    Image& batteries = picture(back, {"vm2_superitem_opener_batterycompartment2.png"}, {-117, -192}, hidden);
};

} // namespace

std::unique_ptr<Scene> makeGarageOpenerView(Game& game) { return std::make_unique<GarageOpenerView>(game); }

} // namespace vellmoor
