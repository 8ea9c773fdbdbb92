#include "scenes/attic/AtticScenes.hpp"

#include "scenes/common/GameScene.hpp"

namespace vellmoor {

// The first attic room, its teddy bear and the turret.

// The second attic room, the glass cutter and the trays.

// The toy train and the attic dumbwaiter.
SceneMaker makeAtticDumbwaiter;
SceneMaker makeDumbwaiterDelivery;

// The turning room, its wheel, doorknob and slider.

// The game room, its balls and the slot machine.

// The magic hats.

void addAtticScenes([[maybe_unused]] SceneCatalogue& scenes) {
    using enum SceneId;
    // The first attic room.

    // The second attic room.

    // The train and the dumbwaiter.
    scenes.add(vm2_closeup_dumbwaiter_attic, makeAtticDumbwaiter);
    scenes.add(vm2_closeup_dumbwaiter_basement2, makeDumbwaiterDelivery);

    // The match-two trays.

    // The turning room.

    // The game room.

    // The magic hats.
}

} // namespace vellmoor
