#include "scenes/common/Effects.hpp"
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The house on the stormy night of 1999, where Grandpa's machine has come down on the lawn. The door stays shut
/// until its house numbers are put right; the machine takes the player home once the deed is found.
class OldFrontOfHouse : public Room {
public:
    explicit OldFrontOfHouse(Game& game) : Room(game, "vm2_vm1_frontofhouse_bg.jpg", MapLocation::oldFrontOfHouse) {
        hear(crickets, 0.4);
        overlay("vm2_vm1_frontofhouse_plates.jpg", {256, 286}, gameData.oldFrontDoorOpen);
        addHotspots();
        lightning.start();
        // Whatever the radio upstairs was playing, the front of the house is where the old house's music belongs.
        beginStoryPhase(StoryPhase::oldHouse);
    }

private:
    void addHotspots() {
        door.onTap([this] {
            if (gameData.oldFrontDoorOpen) go({vm2_vm1_foyer, fade, "vm2_sfx_stone_footsteps"});
            else go({vm2_vm1_closeup_address, fade, "vm2_sfx_stone_footsteps"});
        });
        describe("sky", {50, 140}, {280, 300}, Text::stormySky);
        describe("windows", {850, 140}, {500, 280}, Text::oldHouseWindows);
        describe("flowerBed", {350, 510}, {400, 240}, Text::oldFlowerBed);
        describe("gnome", {80, 360}, {85, 80}, Text::youngGnome);
        // The machine stands at the foot of the steps and leans a little towards them, so its area narrows along
        // its top; it lies over the windows and the flower bed, and takes the taps it shares with them.
        Rectangle& machine = hotspot("machine", {640, 430}, {450, 410});
        machine.corners.topLeft = {150, 0};
        machine.onTap([this] { tapMachine(); });
    }

    void tapMachine() {
        if (!gameData.deedTaken) return popText(Text::notWithoutDeed);
        markHintDone(Hint::returnToPresent);
        hud.changeHUDfromGameToMenu();
        leave(vm2_timevortex2, noEffect);
    }

    Lightning lightning{*this, overlay("vm2_vm1_frontofhouse_lightning.jpg", sceneCentre), {"vm2_vm1_sfx_lightning1a"}};
    Image& door = touchableOverlay("door", "vm2_vm1_frontofhouse_door_open.jpg", {422, 197}, gameData.oldFrontDoorOpen);
};

} // namespace

std::unique_ptr<Scene> makeOldFrontOfHouse(Game& game) { return std::make_unique<OldFrontOfHouse>(game); }

} // namespace vellmoor
