#include "scenes/upper/UpperScenes.hpp"

#include "scenes/common/GameScene.hpp"

namespace vellmoor {

void addUpperScenes([[maybe_unused]] SceneCatalogue& scenes) {}

} // namespace vellmoor
