#pragma once

#include "stagehand/SceneCatalogue.hpp"

namespace vellmoor {

/// The front grounds and the garage.
void addFrontScenes(SceneCatalogue& scenes);

} // namespace vellmoor
