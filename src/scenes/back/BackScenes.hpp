#pragma once

#include "stagehand/SceneCatalogue.hpp"

namespace vellmoor {

/// The back grounds, the treehouse and the lab.
void addBackScenes(SceneCatalogue& scenes);

} // namespace vellmoor
