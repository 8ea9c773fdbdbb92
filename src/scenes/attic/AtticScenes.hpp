#pragma once

#include "stagehand/SceneCatalogue.hpp"

namespace vellmoor {

/// The attic, the turning room and the game room.
void addAtticScenes(SceneCatalogue& scenes);

} // namespace vellmoor
