#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// Inside the old tool shed, by the light from the door: a push mower in the corner, a tin of paint thinner on the
/// shelf, a poster of a falcon tacked to the planks, and a bench vise at the end of the workbench. The open doorway
/// behind leads back out into the rain.
class OldInsideShed : public Room {
public:
    explicit OldInsideShed(Game& game) : Room(game, "vm2_vm1_insideshed_bg.jpg", MapLocation::oldInsideShed) {
        hear(crickets, 0.2);
        addHotspots();
    }

private:
    void addHotspots() {
        mower.onTap([this] {
            if (takeItem(gameData.lawnMowerTaken, invLawnMower, Text::lawnMowerTaken)) mower.hide();
        });
        thinner.onTap([this] {
            if (takeItem(gameData.paintThinnerTaken, invPaintThinner, Text::paintThinnerTaken)) thinner.hide();
        });
        hotspot("falconPoster", {320, 200}, {150, 180}).onTap([this] {
            if (!gameData.hammerAndChiselTaken) leave(vm2_vm1_closeup_falconposter);
        });
        hotspot("vise", {900, 360}, {150, 150}).onTap([this] {
            if (!gameData.openedOilCanTaken) leave(vm2_vm1_closeup_vise);
        });
        exit("doorway", {550, 290}, {210, 330}, {vm2_vm1_outsideshed});
        describe("oddsAndEnds", {840, 210}, {120, 150}, Text::oddsAndEnds);
    }

    bool posterTorn = gameData.falconPosterTorn;
    bool toolsTaken = gameData.hammerAndChiselTaken;
    bool viseOpen = gameData.viseOpened;
    Image& mower =
        touchableOverlay("lawnMower", "vm2_vm1_insideshed_lawnmower.jpg", {119, 399}, !gameData.lawnMowerTaken);
    Image& thinner =
        touchableOverlay("paintThinner", "vm2_vm1_insideshed_thinner.jpg", {718, 282}, !gameData.paintThinnerTaken);
    Image& posterWithTools = overlay("vm2_vm1_insideshed_rip1.jpg", {322, 200}, posterTorn && !toolsTaken);
    Image& posterEmptied = overlay("vm2_vm1_insideshed_rip2.jpg", {322, 200}, posterTorn&& toolsTaken);
    Image& jawOpen = overlay("vm2_vm1_insideshed_vise1.jpg", {880, 319}, viseOpen);
    Image& canInJaws = overlay("vm2_vm1_insideshed_vise2.jpg", {880, 319},
                               viseOpen&& gameData.oilCanOpenedInVise && !gameData.openedOilCanTaken);
};

} // namespace

std::unique_ptr<Scene> makeOldInsideShed(Game& game) { return std::make_unique<OldInsideShed>(game); }

} // namespace vellmoor
