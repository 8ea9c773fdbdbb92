/*
 * Repeats a small welding gesture with random timing: the arm lifts, dips back, and a spark
 * flares. Each round books the next through `nextWeld`, so cancelling that one timer ends the
 * chain.
 */
#include "scenes/back/WeldingGrandpa.hpp"

namespace vellmoor {

WeldingGrandpa::WeldingGrandpa(Engine& engine, GameScene& scene) : Group(engine), scene(scene) {
    body.setMask("vm2_lab1_grandpa1mask.jpg");
    welder.anchor = {0, 1};
    welder.setMask("vm2_lab1_grandpa1weldermask.jpg");
    spark.blend = Blend::add;
    spark.hide();
    weld();
}

void WeldingGrandpa::weld() {
    Random& random = engine.random;
    const int liftMs = random.between(250, 350);
    // With a lift of 300 and a contact of 600, the arm is back at 600ms, the spark is bright at
    // 650ms and gone at 1200ms, and the next round starts between 1000 and 1650ms.
    const int contactMs = liftMs + random.between(250, 400);
    const Duration lift{liftMs};
    const Duration contact{contactMs};

    const Vec2 lifted = elbow + Vec2{random.between(-2, 2), random.between(-2, 2)};
    scene.animate(welder, lift).moveTo(lifted).rotateTo(-random.between(5, 15)).ease(Ease::inOutQuad);
    scene.animate(welder, contact - lift).moveTo(elbow).rotateTo(0).after(lift).ease(Ease::outQuad);
    scene.animate(spark, 50ms).fadeTo(1).after(contact).then([this, &random] {
        if (!nextWeld.isPending()) return; // The scene is on its way out.
        const std::string crackle = "vm2_sfx_grandpa_welding" + std::to_string(random.between(1, 3));
        scene.playSFX(crackle, random.between(0, 100) / 100.0);
    });
    scene.animate(spark, 400ms).fadeTo(0).after(contact + 200ms);
    nextWeld = scene.whileAlive.after(random.between(contactMs + 400, 1650) * 1ms, [this] { weld(); });
}

void WeldingGrandpa::lowerWelder() {
    // The timer goes first, so that no new round starts; then the queued moves go, which would
    // pull against the return to rest.
    nextWeld.cancel();
    scene.cancelAnimationsOf(welder);
    scene.cancelAnimationsOf(spark);
    scene.animate(spark, 200ms).fadeTo(0);
    scene.animate(welder, 200ms).moveTo(elbow).rotateTo(0);
}

} // namespace vellmoor
