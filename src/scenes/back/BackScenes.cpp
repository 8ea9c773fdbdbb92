#include "scenes/back/BackScenes.hpp"

#include "scenes/common/GameScene.hpp"

namespace vellmoor {

void addBackScenes([[maybe_unused]] SceneCatalogue& scenes) {}

} // namespace vellmoor
