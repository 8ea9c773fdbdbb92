#include "scenes/attic/AtticScenes.hpp"

#include "scenes/common/GameScene.hpp"

namespace vellmoor {

void addAtticScenes([[maybe_unused]] SceneCatalogue& scenes) {}

} // namespace vellmoor
