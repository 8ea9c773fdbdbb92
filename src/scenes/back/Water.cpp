/*
 * Runs looping water pictures that stop with their scene.
 */
#include "scenes/back/Water.hpp"

namespace vellmoor {

void flow(GameScene& scene, Sprite& water, int frames, Duration time) {
    water.play({Sequence::range(1, frames), time});
    // The sprite is held by reference, so it must still exist at the scene's clean-up.
    scene.atCleanUp([&water] { water.pause(); });
}

void addGardenDrip(GameScene& scene) {
    Sprite& drip = scene.add<Sprite>({116, 285}, Sheet{"vm2_imagesheet_gardenwetpipe.png", {138, 332}});
    drip.blend = Blend::add;
    flow(scene, drip, 10, 900ms);
    scene.loopWhileAlive("vm2_sfx_downspout_dripping");
}

} // namespace vellmoor
