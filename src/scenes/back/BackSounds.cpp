/*
 * Starts two sounds, crickets and birds, on the scene it is given.
 */
#include "scenes/back/BackSounds.hpp"

namespace vellmoor {

void hearTheTreeCloseBy(GameScene& scene) {
    scene.hear(crickets, 0.2);
    scene.hear(sfxAmbientBirds, 0.3, 4000ms, 6000ms);
}

} // namespace vellmoor
