#include "scenes/ground/GroundScenes.hpp"

#include "scenes/common/GameScene.hpp"

namespace vellmoor {

void addGroundScenes([[maybe_unused]] SceneCatalogue& scenes) {}

} // namespace vellmoor
