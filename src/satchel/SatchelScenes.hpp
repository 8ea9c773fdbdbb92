#pragma once

#include "stagehand/SceneCatalogue.hpp"

namespace vellmoor {

/// The item views, the hint guide, the journal and the map.
void addSatchelScenes(SceneCatalogue& scenes);

} // namespace vellmoor
