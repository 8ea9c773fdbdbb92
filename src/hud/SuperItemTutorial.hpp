#pragma once

#include "engine/Director.hpp"
#include "engine/Group.hpp"

namespace vellmoor {

class Game;

/// Dims the scene, and explains the badge of super items in a bubble over the satchel.
class SuperItemTutorial {
public:
    SuperItemTutorial(Game& game, Group& layer);

    /// The bubble points at `iconX` on the screen. A tap anywhere ends it and calls `onContinue`.
    void show(double iconX, std::function<void()> onContinue);

private:
    Group& addBubble(double iconX);

    Game& game;
    Group& overlay;
    Director director;
};

} // namespace vellmoor
