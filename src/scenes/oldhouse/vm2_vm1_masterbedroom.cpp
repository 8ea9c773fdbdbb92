#include "scenes/oldhouse/FishTank.hpp"

namespace vellmoor {
namespace {

/// The tank as the room sees it, small, over on the dresser by the window.
constexpr TankView acrossTheRoom{
    .fishScale = 0.2,
    .fishStart = {930, 240},
    .swimCentre = {930, 230},
    .swimRadii = {10, 5},
    .restartOffset = {-6, 13},
    .knobRest = {856, 220},
    .knobScale = 0.2,
    .knobBlend = Blend::screen,
    .knobWobble = 2,
    .shallowestDip = 2,
    .deepestDip = 10,
    .bubblesAt = {920, 270},
    .bubbleSize = {10, 9},
    .bubbleSpeed = 20,
    .bubbleSpeedVariation = 50,
    .bubbleRadius = 2,
    .bubbleArea = {{0, 210}, {960, 510}},
};

/// Grandpa's bedroom in 1999, off the upstairs hall: a wireless on the night table, a carved bed whose headboard has
/// lost the ornament from its crest, and a fish tank with a little chest on its gravel, tied by a thin wire to the bed.
class OldMasterBedroom : public Room {
public:
    explicit OldMasterBedroom(Game& game) : Room(game, "vm2_vm1_masterbedroom_bg.jpg", MapLocation::oldMasterBedroom) {
        hear("vm2_vm1_sfx_bubbles", 0.2);
        overlay("vm2_vm1_masterbedroom_lighton.jpg", {387, 258}, gameData.oldHouseRadioOn);
        overlay("vm2_vm1_masterbedroom_headboardpiece.jpg", {620, 200}, gameData.headboardOrnamentPlaced);
        overlay("vm2_vm1_masterbedroom_lidopen.jpg", {859, 271}, gameData.headboardOrnamentPlaced);
        fillTheTank();
        addHotspots();
    }

private:
    void fillTheTank() {
        tank.addBubbles(*this);
        tank.addKnob(*this, acrossTheRoom.knobRest);
        if (gameData.fishTankChestOpened && !gameData.microwaveKnobTaken) tank.bob();
        tank.addFish(*this, acrossTheRoom.fishStart);
        if (gameData.magicFishInTank) tank.swim();
    }

    void addHotspots() {
        exit("radio", {370, 270}, {180, 180}, {vm2_vm1_closeup_radio});
        // Once the ornament is back, the headboard is only part of the bed.
        if (!gameData.headboardOrnamentPlaced) exit("headboard", {600, 270}, {240, 440}, {vm2_vm1_closeup_headboard});
        exit("fishTank", {900, 280}, {250, 300}, {vm2_vm1_closeup_fishtank});
        hotspot("wayBack", {480, 640}, {1440, 200}).onTap([this] { leave(vm2_vm1_upstairshall); });
    }

    FishTank tank{*this, acrossTheRoom};
};

} // namespace

std::unique_ptr<Scene> makeOldMasterBedroom(Game& game) { return std::make_unique<OldMasterBedroom>(game); }

} // namespace vellmoor
