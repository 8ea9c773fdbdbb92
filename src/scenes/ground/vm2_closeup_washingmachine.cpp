#include "scenes/common/Place.hpp"
#include "scenes/common/TeddyBear.hpp"

namespace vellmoor {
namespace {

constexpr std::array<std::string_view, teddy::colourCount> bearPictures{
    "vm2_closeup_washingmachine_whitebear.png", "vm2_closeup_washingmachine_bluebear.png",
    "vm2_closeup_washingmachine_redbear.png", "vm2_closeup_washingmachine_purplebear.png"};
constexpr std::chrono::milliseconds spinTime{6000};

/// The washing machine's door and drum: the dye works. The bear goes in with the socks, and comes out the colour
/// of the socks it was washed with; the socks stay in for good.
class WashingMachine : public CloseUp {
public:
    explicit WashingMachine(Game& game) : CloseUp(game, "vm2_closeup_washingmachine_bg.jpg") {
        fillDrum();
        suds.blend = Blend::add;
        suds.filter = Filter::wobble(100);
        masked(shutDoor, "vm2_closeup_washingmachine_doormask.jpg");
        addHotspots();
        // The player shuts the door on the way out. It is heard then, and saved as the next visit comes in, since
        // a scene may be left from a frame as well as from a touch.
        if (gameData.washerDoorOpen) remember(gameData.washerDoorOpen, false);
        showDoor();
        atCleanUp([this] {
            if (gameData.washerDoorOpen) playSFX("vm2_sfx_close_washer");
        });
    }

private:
    void fillDrum() {
        drum.addImage(inThisLight("vm2_closeup_washingmachine_drum.jpg"), {}, {1136, 726});
        blueSock = &overlay(drum, "vm2_closeup_washingmachine_bluesock.png", {64, 190}, gameData.washerHasBlueSock);
        for (std::size_t colour = 0; colour < bearPictures.size(); ++colour)
            bears[colour] = &overlay(drum, bearPictures[colour], {-3, 123},
                                     gameData.washerHasTeddyBear && colour == std::size_t(gameData.teddyBearColor));
        redSock = &overlay(drum, "vm2_closeup_washingmachine_redsock.png", {-124, 170}, gameData.washerHasRedSock);
    }

    void addHotspots() {
        hotspot("drum", {470, 320}, {640, 640}).onTap([this] { tapDrum(); });
        hotspot("openDoor", {-50, 320}, {400, 726}).onTap([this] {
            if (gameData.washerDoorOpen) shut();
        });
        hotspot("startSwitch", {845, 115}, {190, 190}).onTap([this] {
            if (gameData.washerDoorOpen) return popText(Text::washerDoorOpen);
            if (gameData.washerHasTeddyBear && gameData.washerHasBlueSock && gameData.washerHasRedSock)
                markHintDone(Hint::dyeTeddyBear);
            wash();
        });
    }

    void tapDrum() {
        if (!gameData.washerDoorOpen) return open();
        if (!hud.currentInv()) return takeOut();
        if (isSelected(invTeddyBear)) putInBear();
        else if (isSelected(invBlueSock)) putIn(invBlueSock, gameData.washerHasBlueSock, *blueSock);
        else if (isSelected(invRedSock)) putIn(invRedSock, gameData.washerHasRedSock, *redSock);
        else hud.popWrongItemText();
    }

    void open() {
        remember(gameData.washerDoorOpen);
        playSFX("vm2_sfx_open_washer");
        showDoor();
    }

    void shut() {
        remember(gameData.washerDoorOpen, false);
        playSFX("vm2_sfx_close_washer");
        showDoor();
    }

    void showDoor() {
        openDoor.show(gameData.washerDoorOpen);
        shutDoor.show(!gameData.washerDoorOpen);
    }

    void takeOut() {
        if (gameData.washerHasTeddyBear) {
            remember(gameData.washerHasTeddyBear, false);
            updateInventory(invTeddyBear);
            for (Image* bear : bears) bear->hide();
            playSFX("sfx_takeitem");
            popText(Text::teddyBearTaken);
        } else if (!gameData.washerHasBlueSock && !gameData.washerHasRedSock) popText(Text::washerEmpty);
    }

    void putInBear() {
        useUp(invTeddyBear, gameData.washerHasTeddyBear);
        playSFX("vm2_sfx_place_teddy_bear");
        bears.at(gameData.teddyBearColor)->show();
    }

    void putIn(Item sock, bool& inDrum, Image& picture) {
        useUp(sock, inDrum);
        playSFX("vm2_sfx_place_teddy_bear");
        picture.show();
    }

    /// The bear takes the colour of the socks it turns with; a blue and a red sock together make it purple.
    [[nodiscard]] int dyedColour() const {
        if (!gameData.washerHasTeddyBear) return gameData.teddyBearColor;
        if (gameData.washerHasBlueSock && gameData.washerHasRedSock) return teddy::purple;
        if (gameData.washerHasBlueSock) return teddy::blue;
        if (gameData.washerHasRedSock) return teddy::red;
        return gameData.teddyBearColor;
    }

    /// The new colour is saved as the switch is pressed; the wash only shows it seeping in.
    void wash() {
        const int colour = dyedColour();
        if (colour != gameData.teddyBearColor) {
            remember(gameData.teddyBearColor, colour);
            Image& dyed = *bears.at(colour);
            dyed.alpha = 0;
            dyed.show();
            animate(dyed, spinTime).fadeTo(1);
        }
        playSFX("vm2_sfx_run_washer");
        switchLight.show();
        foam();
        animate(drum, spinTime).rotateTo(1800).ease(Ease::inQuad).holdingBusy().then([this] { settle(); });
    }

    void foam() {
        suds.show();
        suds.position = {480, 640};
        animate(suds, 2500ms).moveTo({480, 320}).after(1500ms).ease(Ease::outQuad);
        // Drained, the foam would still show round the open door.
        animate(suds, 2500ms).moveTo({480, 800}).after(4200ms).ease(Ease::inQuad).then([this] { suds.hide(); });
    }

    /// Five turns bring the drum back where it was; it jolts as it stops, and rocks still.
    void settle() {
        drum.rotation = 0;
        animate(drum, 100ms).rotateTo(20).holdingBusy().then([this] {
            animate(drum, 2000ms).rotateTo(0).after(100ms).ease(Ease::outElastic).holdingBusy().then([this] {
                switchLight.hide();
            });
        });
    }

    Group& drum = maskedGroup("vm2_closeup_washingmachine_drummask.jpg").addGroup(sceneCentre);
    Image* blueSock = nullptr;
    Image* redSock = nullptr;
    std::array<Image*, teddy::colourCount> bears{};
    Image& suds = overlay("vm2_closeup_washingmachine_suds.jpg", {480, 640});
    Image& shutDoor = overlay("vm2_closeup_washingmachine_door.jpg", sceneCentre, !gameData.washerDoorOpen);
    Image& openDoor = overlay("vm2_closeup_washingmachine_dooropen.jpg", {-20, 320}, gameData.washerDoorOpen);
    Image& switchLight = overlay("vm2_closeup_washingmachine_switch.jpg", {847, 112});
};

} // namespace

std::unique_ptr<Scene> makeWashingMachine(Game& game) { return std::make_unique<WashingMachine>(game); }

} // namespace vellmoor
