/*
 * Starts the ribbons' frames and the vent's sound, and pauses the ribbons at the scene's clean-up.
 */
#include "scenes/common/AirRegister.hpp"

#include "engine/Sprite.hpp"

namespace vellmoor {

void blowRibbons(GameScene& scene, Sprite& ribbons) {
    ribbons.show();
    ribbons.play({Sequence::range(1, 17), 1800ms});
    scene.atCleanUp([&ribbons] { ribbons.pause(); });
    scene.loopWhileAlive("vm2_sfx_vent_air", 0.2);
}

} // namespace vellmoor
