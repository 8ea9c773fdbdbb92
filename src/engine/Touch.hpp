#pragma once

#include "engine/Geometry.hpp"

namespace vellmoor {

/// One event of a finger, or of the mouse while its button is down. Points are on the stage: see `Node::toLocal`.
struct Touch {
    enum class Phase { began, moved, ended };

    Phase phase = Phase::began;
    Vec2 position;
    /// Where this touch began.
    Vec2 start;

    [[nodiscard]] bool began() const { return phase == Phase::began; }
    [[nodiscard]] bool moved() const { return phase == Phase::moved; }
    [[nodiscard]] bool ended() const { return phase == Phase::ended; }
};

} // namespace vellmoor
