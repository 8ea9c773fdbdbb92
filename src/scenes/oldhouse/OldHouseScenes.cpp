#include "scenes/oldhouse/OldHouseScenes.hpp"

#include "scenes/common/GameScene.hpp"

namespace vellmoor {

void addOldHouseScenes([[maybe_unused]] SceneCatalogue& scenes) {}

} // namespace vellmoor
