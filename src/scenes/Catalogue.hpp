#pragma once

#include "stagehand/SceneCatalogue.hpp"

namespace vellmoor {

/// Every scene and item view of the game.
SceneCatalogue allScenes();

} // namespace vellmoor
