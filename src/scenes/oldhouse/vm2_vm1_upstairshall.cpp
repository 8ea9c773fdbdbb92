#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The top of the old house's stairs, the hub of its upper floor. Along the hall: the narrow attic door, the bathroom
/// door standing ajar, the passage around the corner to the study, the kids' room; the master bedroom on the right.
/// The bedroom doors open at a first tap, and the attic door only to the silver key.
class OldUpstairsHall : public Room {
public:
    explicit OldUpstairsHall(Game& game) : Room(game, "vm2_vm1_upstairshall_bg.jpg", MapLocation::oldUpstairsHall) {
        Image& masterBedroomDoor = touchableOverlay("masterBedroomDoor", "vm2_vm1_bedroom1door.jpg", {844, 351},
                                                    gameData.oldMasterBedroomDoorOpen);
        Image& kidsRoomDoor =
            touchableOverlay("kidsRoomDoor", "vm2_vm1_bedroom2door.jpg", {608, 305}, gameData.oldKidsRoomDoorOpen);
        Image& bathroomDoor = touchableOverlay("bathroomDoor", "vm2_vm1_bathroomdoor.jpg", {352, 278}, true);
        Image& atticDoor =
            touchableOverlay("atticDoor", "vm2_vm1_attic_door.jpg", {193, 285}, gameData.oldAtticDoorUnlocked);

        masterBedroomDoor.onTap([this, &masterBedroomDoor] {
            touchBedroomDoor(masterBedroomDoor, gameData.oldMasterBedroomDoorOpen, vm2_vm1_masterbedroom);
        });
        kidsRoomDoor.onTap(
            [this, &kidsRoomDoor] { touchBedroomDoor(kidsRoomDoor, gameData.oldKidsRoomDoorOpen, vm2_vm1_kidsroom); });
        bathroomDoor.onTap([this] { leave(vm2_vm1_bathroom); });
        atticDoor.onTap([this, &atticDoor] { touchAtticDoor(atticDoor); });
        exit("aroundCorner", {480, 240}, {86, 480}, {vm2_vm1_aroundcorner});
        exit("stairs", {240, 566}, {300, 160}, downstairs);
        wayBack(downstairs);
    }

private:
    static constexpr Way downstairs{vm2_vm1_foyer, fade, "vm2_vm1_sfx_stairs2"};

    /// A first tap only opens a bedroom door, whatever is in hand; the next goes through.
    void touchBedroomDoor(Image& door, bool& open, SceneId room) {
        if (open) return leave(room);
        playSFX("vm2_vm1_sfx_halldoor");
        door.show();
        remember(open);
    }

    /// Unlocking the attic door does not go up; the next tap does.
    void touchAtticDoor(Image& door) {
        if (gameData.oldAtticDoorUnlocked) return go({vm2_vm1_attic, fade, "vm2_vm1_sfx_stairs2"});
        useItem(
            invSilverKey,
            [this] {
                popText(Text::doorLocked);
                playSFX("vm2_sfx_locked_door");
            },
            [this, &door] {
                playSFX("vm2_vm1_sfx_unlock_attic");
                useUp(invSilverKey, Hint::unlockOldAttic, gameData.oldAtticDoorUnlocked);
                door.show();
            });
    }
};

} // namespace

std::unique_ptr<Scene> makeOldUpstairsHall(Game& game) { return std::make_unique<OldUpstairsHall>(game); }

} // namespace vellmoor
