#pragma once

#include "stagehand/SceneCatalogue.hpp"

namespace vellmoor {

/// The splash, the menus and the opening story.
void addFrontendScenes(SceneCatalogue& scenes);

} // namespace vellmoor
