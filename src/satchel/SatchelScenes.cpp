#include "satchel/SatchelScenes.hpp"

#include "scenes/common/GameScene.hpp"

namespace vellmoor {

void addSatchelScenes([[maybe_unused]] SceneCatalogue& scenes) {}

} // namespace vellmoor
