/*
 * Carries one circle between two layers: at rest it fills the view and catches the touch, and
 * during a trace it sits small on the layer above. comeDown begins a trace, follow moves it, and
 * lift or withdraw ends it through rest, which undoes what comeDown did to the circle. The emitter
 * shares the upper layer, so it takes the finger's position as it comes.
 */
#include "scenes/common/Fingertip.hpp"

#include <algorithm>

namespace vellmoor {
namespace {

Emitter& addSparkles(Group& layer, double retinaMultiplier) {
    const double side = 64 * retinaMultiplier;
    const ParticleType sparkle{.picture = "vm2_particle_sparkle.png",
                               .size = {side, side},
                               .blend = Blend::add,
                               .perSecond = 10,
                               .duration = 99999ms,
                               .life = 2000ms,
                               .radius = 10,
                               .speed = 50,
                               .speedVariation = 100,
                               .spread = 360,
                               .weight = 0.1,
                               .alpha = 0,
                               .alphaVariation = 0.25,
                               .fadeIn = 8,
                               .fadeOut = 1,
                               .fadeOutAfter = 200ms,
                               .scale = 0.01,
                               .scaleVariation = 0.5,
                               .scaleChange = 0.5,
                               .rotationVariation = 360,
                               .spin = 40};
    return layer.add<Emitter>({}, std::vector<ParticleType>{sparkle});
}

/// On the screen, since the fingertip and what it traces lie in different layers.
double onScreen(const Node& node, double radius) { return (node.toStage({radius, 0}) - node.toStage()).length(); }

} // namespace

// Members initialise in the order of their declaration: the hotspot needs `radius` and the emitter
// needs `above`, so both must stay declared ahead of their users.
Fingertip::Fingertip(Group& view, Engine& engine, const Screen& screen, Trail trail)
    : view(view), screen(screen), radius(screen.size.x), tracer(view.roundHotspot("tracer", sceneCentre, radius)),
      above(engine), sparkles(addSparkles(above.layer, screen.retinaMultiplier)), trail(trail) {}

void Fingertip::comeDown(Vec2 finger) {
    tracer.takeFocus();
    tracer.moveInto(above.layer);
    tracer.setScale(tipScale);
    tracer.position = finger;
    down = true;
    sparkles.source = finger;
    if (trail == Trail::sparkles) sparkles.start();
}

void Fingertip::follow(Vec2 finger) {
    sparkles.source = finger;
    tracer.takeFocus();
    // On a screen 1000 pixels wide, a finger at x = 20 puts the circle at 50. std::clamp needs its
    // bounds in order, so each side must measure at least 100.
    tracer.position = {std::clamp(finger.x, edge, screen.size.x - edge),
                       std::clamp(finger.y, edge, screen.size.y - edge)};
}

void Fingertip::lift() {
    sparkles.stop();
    rest();
}

void Fingertip::withdraw() {
    lift();
    sparkles.clear();
}

void Fingertip::rest() {
    if (tracer.parent() != &view) tracer.moveInto(view);
    tracer.setScale(1);
    tracer.position = sceneCentre;
    down = false;
    tracer.releaseFocus();
}

bool Fingertip::reaches(const Node& centre, double circleRadius) const {
    // Both radii are measured as they now appear, so a resting circle counts at its full size.
    // Radii of 30 and 20 overlap at a distance of 49, but not at 50.
    const double reach = onScreen(centre, circleRadius) + onScreen(tracer, radius);
    return (centre.toStage() - tracer.toStage()).length() < reach;
}

} // namespace vellmoor
