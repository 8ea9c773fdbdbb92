#pragma once

#include "stagehand/SceneCatalogue.hpp"

namespace vellmoor {

/// The two trips through time, the walk back to Grandpa and the closing scenes.
void addEndingScenes(SceneCatalogue& scenes);

} // namespace vellmoor
