/*
 * Leads to the foyer, or to the doorbell scene once three story flags are set. The flags are
 * tested first, so firstTime is not spent early.
 */
#include "scenes/common/Doorbell.hpp"

namespace vellmoor {

void goToFoyer(Place& from, Transition transition, std::string_view sound) {
    GameData& story = from.gameData;
    const bool packageIsDue = story.newFuseFitted && story.mailerPosted && story.laserStarterPowered;
    if (packageIsDue && from.firstTime(story.doorbellPackageDelivered)) from.leave(SceneId::vm2_doorbell);
    else from.go({SceneId::vm2_foyer, transition, sound});
}

} // namespace vellmoor
