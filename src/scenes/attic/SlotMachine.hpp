#pragma once

#include "engine/Geometry.hpp"
#include "engine/Time.hpp"

#include <array>

namespace vellmoor {

/// The slot machine takes two old coins, either first; with both in, its lamps chase and its handle is free.
struct SlotCoins {
    static constexpr int toPlay = 2;
    static constexpr bool allIn(int coins) { return coins >= toPlay; }
};

/// The slot machine's lamps: each coin lights its own five of the ten.
struct SlotLamps {
    static constexpr int perCoin = 5;
    static constexpr int count = SlotCoins::toPlay * perCoin;
    /// Lamps are numbered from 1; the first coin lights 1 to 5, the second 6 to 10.
    static constexpr bool litBy(int coins, int lamp) { return lamp <= coins * perCoin; }
    static constexpr int firstOf(int coin) { return (coin - 1) * perCoin + 1; }
};

/// How the slot machine's three reels spin. Each is a copy of one strip whose pictures repeat every `period` units
/// down, so a reel that has run from `top` to `bottom` looks just as it did at `top`. They set off a little apart,
/// run at their own paces and always come to rest at `rest`, with the winning picture in the window.
struct SlotReels {
    static constexpr double period = 636;
    static constexpr double top = 180;
    static constexpr double bottom = top + period;
    static constexpr double rest = 240;
    static constexpr double kick = 10;
    static constexpr Duration kickTime = 100ms;
    static constexpr Duration runTime = 800ms;
    static constexpr Duration settleTime = 800ms;

    struct Reel {
        /// Where it stands before the first pull.
        Vec2 start;
        Duration kickAt;
        /// The first run goes from where the kick left it; the further ones from `top`.
        Duration firstRun;
        int furtherRuns;
    };

    static constexpr std::array<Reel, 3> reels{{
        {{275, 180}, 0ms, 999ms, 2},
        {{399, 392}, 200ms, 666ms, 3},
        {{526, 604}, 400ms, 333ms, 4},
    }};

    /// When the reel is put back at `top` to settle, from the start of the spin.
    static constexpr Duration settlesAt(const Reel& reel) {
        return reel.kickAt + kickTime + reel.firstRun + reel.furtherRuns * runTime;
    }
    static constexpr Duration stopsAt(const Reel& reel) { return settlesAt(reel) + settleTime; }
};

} // namespace vellmoor
