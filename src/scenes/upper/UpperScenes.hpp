#pragma once

#include "stagehand/SceneCatalogue.hpp"

namespace vellmoor {

/// The upper floor.
void addUpperScenes(SceneCatalogue& scenes);

} // namespace vellmoor
