#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The laser starter on the inner cellar's bench, its cradle empty. The power cell wakes it: the lens flickers,
/// catches, and the beam goes out through the doorway for the rest of the game.
class LaserStarter : public CloseUp {
public:
    explicit LaserStarter(Game& game) : CloseUp(game, "vm2_closeup_laserstarter_bg.jpg") {
        cell.onTap([this] {
            if (!gameData.laserStarterPowered)
                useItem(invLaserBeamPowerCell, Text::laserStarterEmpty, [this] { powerUp(); });
        });
    }

private:
    static constexpr int flickerSteps = 30;

    void powerUp() {
        useUp(invLaserBeamPowerCell, Hint::startLaser, gameData.laserStarterPowered);
        playSFX("vm2_sfx_place_laser");
        cell.show();
        loopWhileAlive("vm2_sfx_laser");
        flicker(flickerSteps);
    }

    // Fifty milliseconds at a time the glow jumps to a brightness of its own choosing, then holds and shows the room.
    void flicker(int stepsLeft) {
        if (stepsLeft == 0) {
            glow.show();
            return leave(vm2_basement2);
        }
        const double brightness = engine.random.between(0, 100) / 100.0;
        animate(glow, 50ms).fadeTo(brightness).holdingBusy().then([this, stepsLeft] { flicker(stepsLeft - 1); });
    }

    Image& cell =
        touchableOverlay("cell", "vm2_closeup_laserstarter_ls1.jpg", {481, 255}, gameData.laserStarterPowered);
    Image& glow = overlay("vm2_closeup_laserstarter_ls2.jpg", {481, 255});
};

} // namespace

std::unique_ptr<Scene> makeLaserStarter(Game& game) { return std::make_unique<LaserStarter>(game); }

} // namespace vellmoor
