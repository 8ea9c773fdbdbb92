#pragma once

#include "engine/Director.hpp"
#include "engine/Group.hpp"

namespace vellmoor {

class Game;

/// The wait for the next hint. The magnifying glass fills with light as it passes, and flashes at the end.
class HintCountdown {
public:
    /// Draws the glass into `button`, and goes on with a countdown that the last run left unfinished.
    HintCountdown(Game& game, Group& button);

    /// Does nothing while one is running.
    void start();
    void stop();
    bool isRunning() const { return nextTick.isPending(); }

private:
    void decrementHint();
    void showShareLeft(double share);

    Game& game;
    Image& unlit;
    Image& lit;
    Image& glow;
    Timer nextTick;
    Director director;
};

} // namespace vellmoor
