/*
 * Builds a close-up from one row: the hotspot is the picture of the empty place, which appears
 * once the item is taken.
 */
#include "scenes/common/PickupCloseUp.hpp"

namespace vellmoor {

PickupCloseUp::PickupCloseUp(Game& game, const Pickup& pickup) : CloseUp(game, pickup.background) {
    Image& emptyPlace = touchableOverlay("item", pickup.emptyPlace, pickup.at, gameData.*pickup.taken);
    emptyPlace.onTap([this, pickup, &emptyPlace] {
        if (takeItem(gameData.*pickup.taken, pickup.item, pickup.text)) emptyPlace.show();
    });
    if (pickup.soundscape) pickup.soundscape(*this);
}

} // namespace vellmoor
