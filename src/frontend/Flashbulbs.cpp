/*
 * Each pass sets the flare at a random point, lights flare and spill together, and lets both die
 * away; the end of the flare's fade starts the next pass. The callbacks hold `this`, so the object
 * must last as long as the scene's `whileAlive` runs them.
 */
#include "frontend/Flashbulbs.hpp"

#include <fmt/format.h>

namespace vellmoor {
namespace {

constexpr Duration flareUp = 10ms;
constexpr Duration dieAway = 400ms;

} // namespace

Flashbulbs::Flashbulbs(GameScene& scene, const Press& press, Image& flare, Node& spill, double spillLevel)
    : scene(scene), press(press), flare(flare), spill(spill), spillLevel(spillLevel) {}

void Flashbulbs::nextPass() {
    Random& random = scene.engine.random;
    Director& loop = scene.whileAlive;
    flare.position = {static_cast<double>(random.between(press.left, press.right)),
                      static_cast<double>(random.between(press.top, press.bottom))};
    const Duration wait{random.between(100, 1000)};

    loop.animate(flare, flareUp).fadeTo(press.flare).after(wait).then([this, &random] {
        scene.playSFX(fmt::format("vm2_sfx_flashbulbs{}", random.between(1, 4)), press.loudness);
    });
    loop.animate(spill, flareUp).fadeTo(spillLevel).after(wait);
    // Starts 10ms after the peak, so the two fades never overlap: with a wait of 300ms the light
    // rises from 300 to 310 and dies from 320 to 720.
    loop.animate(spill, dieAway).fadeTo(0).after(wait + 2 * flareUp);
    loop.animate(flare, dieAway).fadeTo(0).after(wait + 2 * flareUp).then([this] { nextPass(); });
}

} // namespace vellmoor
