#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The inner cellar, through the doorway from the first. The house's air-conditioning unit, whose lever sends the air
/// to the hall or to the landing; a sheet of stickers on the old refrigerator; and the laser starter, which, once its
/// power cell is in, sends a beam out through the doorway and up the dumbwaiter's shaft.
class Basement2 : public Room {
public:
    explicit Basement2(Game& game) : Room(game, "vm2_basement2_bg{}.jpg", MapLocation::basement2) {
        if (gameData.laserStarterPowered) loopWhileAlive("vm2_sfx_laser");

        overlay("vm2_basement2_stickers.jpg", stickers, !gameData.basementStickersTaken);
        // The unit's lamp shows where the air goes, and only while the house has power.
        overlay("vm2_basement2_ac_left_on.jpg", acUnit, housePowered() && gameData.acAirflowVent == 2);
        overlay("vm2_basement2_laserstarter.jpg", laserStarter, gameData.laserStarterPowered);
        Image& beam = overlay("vm2_basement2_laserbeam.jpg", {780, 231},
                              gameData.laserStarterPowered && gameData.basementLaserBeamShown);
        addHotspots();

        // The first time here after the cell goes in, the beam comes on before the player's eyes.
        if (gameData.laserStarterPowered && firstTime(gameData.basementLaserBeamShown))
            animate(beam, 1000ms).fadeTo(1).after(500ms).holdingBusy();
    }

private:
    static constexpr Vec2 stickers{105, 358};
    static constexpr Vec2 laserStarter{414, 443};
    static constexpr Vec2 acUnit{683, 147};

    void addHotspots() {
        exit("doorway", {900, 280}, {200, 500}, {vm2_basement1, slideRight});
        hotspot("stickers", stickers, {200, 100}).onTap([this] {
            if (!gameData.basementStickersTaken) leave(vm2_closeup_basement2stickers, zoomAndFade(stickers));
        });
        hotspot("laserStarter", laserStarter, {300, 250}).onTap([this] {
            if (!gameData.laserStarterPowered) leave(vm2_closeup_laserstarter, zoomAndFade(laserStarter));
        });
        describe("ducts", {390, 165}, {460, 300}, Text::airDucts);
        // Once the ticket is out of the hall's vent the lever has done its work; the unit still keeps the wall's taps.
        hotspot("acUnit", acUnit, {160, 120}).onTap([this] {
            if (!gameData.lotteryTicketTaken) leave(vm2_closeup_ac_controls, zoomAndFade(acUnit));
        });
    }
};

} // namespace

std::unique_ptr<Scene> makeBasement2(Game& game) { return std::make_unique<Basement2>(game); }

} // namespace vellmoor
