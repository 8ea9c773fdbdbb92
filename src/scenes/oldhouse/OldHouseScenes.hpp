#pragma once

#include "stagehand/SceneCatalogue.hpp"

namespace vellmoor {

/// The house as it was in 1999.
void addOldHouseScenes(SceneCatalogue& scenes);

} // namespace vellmoor
