#include "scenes/oldhouse/LightLoop.hpp"

#include <fmt/format.h>

namespace vellmoor {

LightLoop::Cell LightLoop::cellOf(int lamp) {
    // Up the left column, snaking through the middle, down the right and back along the bottom.
    static constexpr std::array<Cell, lamps> cells{{
        {0, 4}, {0, 3}, {0, 2}, {0, 1}, {0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {2, 2}, {3, 2},
        {3, 1}, {3, 0}, {4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {3, 4}, {3, 3}, {2, 3}, {1, 3}, {1, 4},
    }};
    return cells.at(lamp - 1);
}

void LightTrace::take(int lamp) {
    lamps.push_back(lamp);
    restart = lamp;
}

LightTrace::Verdict LightTrace::judge() {
    // The first lamp fixes where the loop is entered; every later one must be the one after the lamp before it.
    for (std::size_t at = 1; at < lamps.size(); ++at) {
        if (lamps[at] == LightLoop::next(lamps[at - 1])) continue;
        restart = lamps[at - 1];
        return Verdict::wrong;
    }
    return lamps.size() == LightLoop::lamps ? Verdict::solved : Verdict::notYet;
}

void ringLampChime(GameScene& scene, double factor) {
    scene.playSFX(fmt::format("vm2_vm1_sfx_light_puzzle_chime{}", scene.engine.random.between(1, 6)), factor);
}

LightChase::LightChase(GameScene& scene, std::vector<Image*> lamps, double chimeLevel)
    : scene(scene), lamps(std::move(lamps)), chimeLevel(chimeLevel) {}

void LightChase::runFrom(int from) {
    stop();
    head = from;
    tail = from == 1 ? LightLoop::lamps : from - 1;
    advance();
    ticking = scene.whileAlive.every(step, [this] { advance(); });
}

void LightChase::stop() { ticking.cancel(); }

void LightChase::advance() {
    ringLampChime(scene, chimeLevel);
    if (!lamps.empty()) {
        scene.whileAlive.animate(*lamps[tail - 1], 500ms).fadeTo(0);
        scene.whileAlive.animate(*lamps[head - 1], 30ms).fadeTo(1);
    }
    tail = head;
    head = LightLoop::next(head);
}

} // namespace vellmoor
