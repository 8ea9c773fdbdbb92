#pragma once

#include "scenes/common/GameScene.hpp"

namespace vellmoor {

/// A tap on the car's socket or the garage's. Plugging the cord in at either end connects both.
inline void offerSocket(GameScene& scene, Text description, Node& plug) {
    scene.useItem(invExtensionCord, description, [&] {
        scene.useUp(invExtensionCord, Hint::plugInCord, scene.gameData.extensionCordPlugged);

        scene.playSFX("vm2_sfx_connect_plug");
        plug.show();
    });
}

} // namespace vellmoor
