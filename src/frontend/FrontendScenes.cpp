#include "frontend/FrontendScenes.hpp"

#include "scenes/common/GameScene.hpp"

namespace vellmoor {

void addFrontendScenes([[maybe_unused]] SceneCatalogue& scenes) {}

} // namespace vellmoor
