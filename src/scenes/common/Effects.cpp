/*
 * Adds weather and light effects that keep themselves going: each round of a flicker, gust or
 * storm schedules the next on the scene's whileAlive director, while clouds and shaking work frame
 * by frame.
 */
#include "scenes/common/Effects.hpp"

namespace vellmoor {

Group& addClouds(GameScene& scene, const Clouds& clouds) {
    Group& sky = scene.addGroup();
    sky.setMask(clouds.mask, sceneCentre);
    for (const bool isSecond : {false, true}) {
        Image& cloud = sky.addImage(clouds.picture, {clouds.x, clouds.y});
        if (isSecond) cloud.position.x -= cloud.size.x;
        cloud.alpha = clouds.alpha;
        cloud.blend = clouds.blend;
        cloud.scale.y = isSecond ? -1 : 1;
        // The settings are captured by value because the caller's may be gone by the next frame.
        // By default a copy starting at 480 needs 2560 frames of 0.4 to reach 1504.
        scene.whileAlive.eachFrame([&cloud, clouds] {
            cloud.position.x += clouds.step;
            if (cloud.position.x <= clouds.limit) return;
            cloud.position.x = clouds.restart;
            cloud.scale.y *= -1;
        });
    }
    return sky;
}

void flicker(GameScene& scene, Node& light, const Flicker& style) {
    scene.whileAlive.animate(light, style.change)
        .fadeTo(scene.engine.random.between(style.dimmest, style.brightest) / 100.0)
        .after(style.pause)
        .then([&scene, &light, style] { flicker(scene, light, style); });
}

void billow(GameScene& scene, Image& curtain) {
    Random& random = scene.engine.random;
    const double left = random.between(2, 20);
    const double right = random.between(10, 40);
    const Duration gust{random.between(6000, 10000)};
    const Duration lull{random.between(6000, 10000)};
    const Corners blown{{0, -left / 10}, {left, 0}, {right, 0}, {0, right / 10}};
    scene.whileAlive.animate(curtain, gust).to(curtain.corners, blown).ease(Ease::outElastic);
    scene.whileAlive.animate(curtain, lull).to(curtain.corners, {}).after(gust / 6).ease(Ease::outElastic);
    scene.whileAlive.after(gust / 2, [&scene, &curtain] { billow(scene, curtain); });
}

void Lightning::start() {
    raging = true;
    nextFlash();
}

void Lightning::nextFlash() {
    flashAfter(scene.engine.random.between(3000, 5000) * 1ms, [this] { nextFlash(); });
}

// Counted from the end of the pause, the glare peaks at 0.6 to 0.8, is gone at 100 ms, full at 200
// and fades from 400 to 700, when the follow-up runs. The storm flag is read at the first peak,
// not when the flash is ordered.
void Lightning::flashAfter(Duration pause, Director::Action then) {
    const double peak = scene.engine.random.between(60, 80) / 100.0;
    scene.whileAlive.animate(glare, 10ms).fadeTo(peak).after(pause).then([this] {
        if (raging) scene.playSFX(thunder.sound, thunder.factor);
    });
    scene.whileAlive.animate(glare, 10ms).fadeTo(0).after(pause + 100ms);
    scene.whileAlive.animate(glare, 10ms).fadeTo(1).after(pause + 200ms);
    scene.whileAlive.animate(glare, 300ms).fadeTo(0).after(pause + 400ms).then([then = std::move(then)] {
        if (then) then();
    });
}

Timer shake(Director& director, Node& node, double step) {
    // The resting place is copied once, at the call. Each frame is measured from it, so the random
    // steps don't add up to a drift.
    return director.eachFrame([&node, step, rest = node.position] {
        Random& random = node.engine.random;
        node.position = rest + Vec2{random.between(-1, 1), random.between(-1, 1)} * step;
    });
}

} // namespace vellmoor
