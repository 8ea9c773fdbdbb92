#pragma once

#include "scenes/common/GameScene.hpp"

namespace vellmoor {

/// Where the press stands and how its flashes light the scene.
struct Press {
    /// Where each flash may go off, both ends included.
    int left, right, top, bottom;
    /// How bright the bulb's own flare gets, and how loud it pops.
    double flare;
    double loudness;
};

/// One photographer after another: the bulb flares somewhere in the crowd, pops, and the light it throws on the scene
/// dies away, pass after pass until the scene's clean-up.
class Flashbulbs {
public:
    /// `flare` goes off over the crowd; `spill` is the light it throws, which goes up to `spillLevel`.
    Flashbulbs(GameScene& scene, const Press& press, Image& flare, Node& spill, double spillLevel);

    void start() { nextPass(); }

private:
    void nextPass();

    GameScene& scene;
    Press press;
    Image& flare;
    Node& spill;
    double spillLevel;
};

} // namespace vellmoor
