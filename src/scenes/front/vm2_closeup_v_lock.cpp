/*
 * Lets the player set the stone V into the front door's lock. A tap on the lock offers the item,
 * and placeStone() spends it, shows the stone and goes back to the house after half a second.
 */
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The lock of the front door, which lacks its stone V.
class FrontDoorLock : public CloseUp {
public:
    explicit FrontDoorLock(Game& game) : CloseUp(game, "vm2_closeup_v_lock_bg.jpg") {
        hear(crickets, 0.2);
        stone.passesTouch().onTap([this] {
            if (!gameData.frontDoorStonePlaced) useItem(invStoneV, Text::frontDoorLock, [this] { placeStone(); });
        });
    }

private:
    void placeStone() {
        // The front of the house reads this flag to choose between this close-up and the foyer.
        useUp(invStoneV, Hint::unlockFrontDoor, gameData.frontDoorStonePlaced);

        playSFX("vm2_sfx_place_V");
        stone.show();
        after(500ms, [this] { leave(vm2_frontofhouse); }).holdingBusy();
    }

    Image& stone = touchableOverlay("lock", "vm2_closeup_v_lock_v.jpg", {467, 326}, gameData.frontDoorStonePlaced);
};

} // namespace

std::unique_ptr<Scene> makeFrontDoorLock(Game& game) { return std::make_unique<FrontDoorLock>(game); }

} // namespace vellmoor
