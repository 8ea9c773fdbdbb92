#pragma once

#include "scenes/common/Place.hpp"

#include <array>
#include <optional>
#include <vector>

namespace vellmoor {

/// The lab door's lock: 24 lamps on a 5 by 5 grid, numbered along one closed loop, each lamp beside the next across
/// a side of its cell, and 24 beside 1. The middle cell of the bottom row has no lamp.
struct LightLoop {
    static constexpr int lamps = 24;
    struct Cell {
        int column; ///< 0 to 4, from the left
        int row;    ///< 0 to 4, from the top
    };

    /// The lamp after `lamp` along the loop.
    [[nodiscard]] static constexpr int next(int lamp) { return lamp % lamps + 1; }
    /// Where lamp 1 to 24 stands.
    [[nodiscard]] static Cell cellOf(int lamp);
};

/// The player's stroke along the loop: it may begin at any lamp, and must then go on lamp by lamp in the loop's order
/// until all 24 are lit.
class LightTrace {
public:
    enum class Verdict { notYet, solved, wrong };

    void take(int lamp);
    /// Judges the stroke so far. After a wrong lamp, `restartLamp` is the last one taken in order.
    Verdict judge();
    void clear() { lamps.clear(); }

    [[nodiscard]] bool isEmpty() const { return lamps.empty(); }
    [[nodiscard]] int restartLamp() const { return restart; }

private:
    std::vector<int> lamps;
    int restart = 1;
};

/// The light that runs round the loop, lamp after lamp, with a chime at each step and a dimming tail behind it. It
/// runs on the scene's own clock, so it stops when the scene cleans up.
class LightChase {
public:
    /// `lamps` holds lamp 1 to 24 in order; with none, the chase is only heard.
    LightChase(GameScene& scene, std::vector<Image*> lamps, double chimeLevel);

    /// Steps at once, then every 200 ms, from `head`.
    void runFrom(int head);
    void stop();

    static constexpr Duration step = 200ms;

private:
    void advance();

    GameScene& scene;
    std::vector<Image*> lamps;
    double chimeLevel;
    int head = 1;
    int tail = LightLoop::lamps;
    Timer ticking;
};

/// One of the six chimes the lamps ring, picked at random.
void ringLampChime(GameScene& scene, double factor);

} // namespace vellmoor
