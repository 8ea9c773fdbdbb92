#pragma once

#include "runtime/GameData.hpp"

namespace vellmoor {

/// Numbers the pictures of the car on its jack: 1 without its wheel, 2 with it, 3 let down.
inline int jackStage(const GameData& story) {
    if (!story.carTireMounted) return 1;
    return story.carLoweredOffJack ? 3 : 2;
}

} // namespace vellmoor
