#pragma once

#include "stagehand/SceneCatalogue.hpp"

namespace vellmoor {

/// The ground floor and the basement.
void addGroundScenes(SceneCatalogue& scenes);

} // namespace vellmoor
