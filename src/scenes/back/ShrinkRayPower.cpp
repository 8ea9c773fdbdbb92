/*
 * Stages the shrink ray's effects: lamps that light in turn, and a shake that grows until a timer
 * puts the scene back where it stood.
 */
#include "scenes/back/ShrinkRayPower.hpp"

#include <fmt/format.h>

namespace vellmoor {

void lightLamps(Place& scene, std::string_view stem, Vec2 at, Director::Action allLit) {
    constexpr int lamps = 5;
    for (int lamp = 1; lamp <= lamps; ++lamp) {
        Image& light = scene.overlay(fmt::format("{}{}.jpg", stem, lamp), at);
        Animation lighting = scene.animate(light, 200ms).fadeTo(1).after((lamp - 1) * 300ms);
        // Lamp 5 starts at 4 * 300 = 1200ms and ends last, so its end stands for the whole row.
        if (lamp == lamps) lighting.holdingBusy().then(allLit);
    }
}

void rumble(Place& scene, double growth, Duration time) {
    // Taken once, so the offsets do not add up from frame to frame.
    const Vec2 rest = scene.position;
    const Timer shaking = scene.eachFrame([&scene, rest, growth, step = 0.0]() mutable {
        Random& random = scene.engine.random;
        scene.position = rest + Vec2{random.between(-1, 1), random.between(-1, 1)} * step;
        step += growth;
    });
    scene.after(time, [&scene, rest, shaking] {
        shaking.cancel();
        scene.position = rest;
    });
}

} // namespace vellmoor
