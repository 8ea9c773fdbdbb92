/*
 * Builds the hub of the front grounds from the saved story. The constructor lays overlays
 * according to the flags, plays the door's opening once after the stone V has been set, and then
 * adds the spots that lead on. Where a spot's result depends on progress, as with the door, the
 * lattice and the package, its handler reads the flags at the moment of the tap.
 */
#include "scenes/common/Doorbell.hpp"
#include "scenes/common/Effects.hpp"
#include "scenes/common/Place.hpp"
#include "scenes/front/CarJack.hpp"

#include <fmt/format.h>

namespace vellmoor {
namespace {

/// The crossroads of the front grounds: the front door, the porch, the lattice beneath it and the drive.
class FrontOfHouse : public Room {
public:
    explicit FrontOfHouse(Game& game) : Room(game, "vm2_frontofhouse_bg{}.jpg", MapLocation::frontOfHouse) {
        hear(crickets, 0.4);
        overlay(housePowered() ? "vm2_frontofhouse_garageclosed1.jpg" : "vm2_frontofhouse_garageclosed2.jpg",
                {908, 228}, !gameData.garageDoorOpen);
        Image& doorway = overlay("vm2_frontofhouse_dooropen.jpg", {217, 177},
                                 housePowered() && gameData.frontDoorStonePlaced && gameData.frontDoorOpened);
        // Must follow the doorway overlay: firstTime() marks the door as opened, and the overlay
        // has to be built hidden so that swingDoorOpen() can fade it in.
        if (gameData.frontDoorStonePlaced && firstTime(gameData.frontDoorOpened)) swingDoorOpen(doorway);
        overlay(fmt::format("vm2_frontofhouse_jack{}.jpg", jackStage(gameData)), {906, 323}, !gameData.carJackTaken);
        overlay("vm2_frontofhouse_lattice.jpg", {530, 445}, !gameData.porchLatticeUnlocked);
        if (gameData.deliveryBoxCutOpen)
            overlay("vm2_frontofhouse_packageopen.png", {66, 315}, gameData.doorbellPackageDelivered);
        else overlay("vm2_frontofhouse_packageclosed.png", {55, 315}, gameData.doorbellPackageDelivered);
        overlay("vm2_frontofhouse_plug.png", {926, 312}, gameData.extensionCordPlugged);
        overlay(gameData.garageDoorOpen ? "vm2_frontofhouse_garageon1.jpg" : "vm2_frontofhouse_garageon2.jpg",
                {910, 234}, gameData.garageOnCarPower);
        addClouds(*this, {.mask = "vm2_frontofhouse_cloudmask.jpg", .x = 880, .y = 150, .limit = 1804, .alpha = 0.7});

        exit("drive", {900, 250}, {300, 500}, {vm2_outsidegarage, fade, "vm2_sfx_gravel_footsteps"}).passesTouch();
        exit("porch", {575, 150}, {350, 400}, {vm2_frontporch, fade, "vm2_sfx_porch_steps"}).passesTouch();
        hotspot("door", {225, 150}, {350, 400}).passesTouch().onTap([this] { tapDoor(); });
        hotspot("lattice", lattice, {350, 200}).passesTouch().onTap([this] {
            if (gameData.porchLatticeUnlocked) go({vm2_underporch, fade, "vm2_sfx_under_porch"});
            else leave(vm2_closeup_lattice, zoomAndFade(lattice));
        });
        hotspot("package", package, {120, 140}).onTap([this] { tapPackage(); });
        wayBack({vm2_frontyard2});
    }

private:
    // Used for both the spot and the zoom, so the view closes in on what was tapped.
    static constexpr Vec2 lattice{555, 460};
    static constexpr Vec2 package{80, 335};

    void tapDoor() {
        if (!gameData.frontDoorStonePlaced) return go({vm2_closeup_v_lock, fade, "vm2_sfx_porch_steps"});
        goToFoyer(*this, fade, "vm2_sfx_porch_steps");
    }

    // Undelivered or emptied, the package ignores taps; between the two it leads to the close-up
    // of the sealed or of the opened box.
    void tapPackage() {
        if (!gameData.doorbellPackageDelivered) return;
        if (!gameData.deliveryBoxCutOpen) leave(vm2_closeup_deliverybox1, zoomAndFade(package));
        else if (!gameData.deliveryBoxFishTaken) leave(vm2_closeup_deliverybox2, zoomAndFade(package));
    }

    /// The door turns away on its hinges, into the light of the hall.
    void swingDoorOpen(Image& doorway) {
        Image& door =
            overlay(maskedGroup("vm2_frontofhouse_doormask.jpg"), "vm2_frontofhouse_door.png", {134, 175}, true);
        // Scaling now works from the left edge, where the hinges are.
        door.anchor.x = 0;
        // Black at first; the swing raises the brightness to 0.5.
        door.filter = Filter::brightness(0);
        // The captures refer to the images themselves, so they still hold after this function
        // returns, for as long as the scene keeps those images. The wait and the swing each hold
        // the busy state, for 1000 and 900 ms.
        after(1000ms, [this, &door, &doorway] {
            playSFX("vm2_sfx_open_door");
            animate(doorway, 200ms).fadeTo(1);
            animate(door, 500ms).to(door.tint, {1, 0.8, 0.8}).after(100ms);
            animate(door, 1200ms).to(door.filter.amount, 0.5);
            // The free edge is drawn in by 10 at each corner, which makes it look farther off.
            animate(door, 500ms).to(door.corners, {.bottomRight = {0, -10}, .topRight = {0, 10}});
            animate(door, 900ms).xTo(141).scaleTo({0.001, 1}).ease(Ease::inQuad).holdingBusy();
        }).holdingBusy();
    }
};

} // namespace

std::unique_ptr<Scene> makeFrontOfHouse(Game& game) { return std::make_unique<FrontOfHouse>(game); }

} // namespace vellmoor
