/*
 * Shows the garage and its machines, whose spots lead to close-ups only while the story still has
 * a use for them. The leaf blower and the balloons are taken right here, and their spots are made
 * only if their pictures are shown. That test works because the image members are initialised
 * before the constructor's body runs. While the garage has power, blink() keeps the camera's light
 * and beep going.
 */
#include "scenes/common/GaragePower.hpp"
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// Inside the garage: the crane game, the spray booth, the helium tank, and a camera that watches them.
class Garage : public Room {
public:
    // The base class does not exist yet while its arguments are evaluated, so the story is read
    // from game.
    explicit Garage(Game& game)
        : Room(game, garageHasPower(storyOf(game)) ? "vm2_garage_bg1.jpg" : "vm2_garage_bg2.jpg", MapLocation::garage) {
        hear(crickets, 0.2);
        overlay("vm2_garage_powercell.jpg", {169, 473}, gameData.craneGameWon && !gameData.laserPowerCellTaken);

        hotspot("heliumTank", tank, {160, 420}).passesTouch().onTap([this] {
            if (!gameData.balloonsInflated) leave(vm2_closeup_helium, zoomAndFade(tank));
        });
        if (leafBlower.isShown()) {
            Rectangle& spot = hotspot("leafBlower", {750, 180}, {140, 350});
            // The handler holds a reference to its own spot, so that it can remove it once the
            // leaf blower is gone.
            spot.onTap([this, &spot] {
                takeItem(gameData.leafBlowerTaken, invLeafBlower, Text::leafBlowerTaken);
                leafBlower.hide();
                spot.remove();
            });
        }
        if (balloons.isShown())
            hotspot("balloons", {750, 180}, {230, 400}).passesTouch().onTap([this] {
                if (takeItem(gameData.inflatedBalloonsTaken, invInflatedBalloons, Text::balloonsTaken)) balloons.hide();
            });
        hotspot("camera", {565, 50}, {140, 160}).passesTouch().onTap([this] {
            if (garageHasPower(gameData)) popText(Text::securityCamera);
        });
        hotspot("sprayBooth", booth, {400, 400}).passesTouch().onTap([this] {
            if (!gameData.jugglingSealSolved) stepUpTo(booth, vm2_closeup_spraybooth);
        });
        // Leads to the controls until the game is won, then to the bucket until the power cell is
        // taken, and after that nowhere.
        hotspot("craneGame", crane, {300, 600}).passesTouch().onTap([this] {
            if (!gameData.craneGameWon) stepUpTo(crane, vm2_closeup_cranegamecontrols);
            else if (!gameData.laserPowerCellTaken) stepUpTo(crane, vm2_closeup_cranegamebucket);
        });
        wayBack({vm2_outsidegarage});

        if (garageHasPower(gameData)) blink();
    }

private:
    static constexpr Vec2 tank{870, 420};
    static constexpr Vec2 booth{470, 350};
    static constexpr Vec2 crane{100, 300};

    void stepUpTo(Vec2 machine, SceneId closeUp) { leave(closeUp, zoomAndFade(machine)); }

    // One round lasts 1050 ms: the beep and the light come at once, the light fades after a
    // second, and the end of that fade starts the next round.
    void blink() {
        playSFX("vm2_sfx_surveillance_beep", 0.1);
        whileAlive.animate(cameraLight, 50ms).fadeTo(1);
        whileAlive.animate(cameraLight, 50ms).fadeTo(0).after(1000ms).then([this] { blink(); });
    }

    Image& cameraLight = overlay("vm2_garage_redlight.jpg", {542, 53}, housePowered());
    Image& leafBlower = overlay("vm2_garage_leafblower.jpg", {767, 189}, !gameData.leafBlowerTaken);
    Image& balloons =
        overlay("vm2_garage_balloons.jpg", {749, 162}, gameData.balloonsInflated && !gameData.inflatedBalloonsTaken);
};

} // namespace

std::unique_ptr<Scene> makeGarage(Game& game) { return std::make_unique<Garage>(game); }

} // namespace vellmoor
