#pragma once

#include "scenes/common/GameScene.hpp"

namespace vellmoor {

class Sprite;

/// The ribbons tied to an air register stream out in the draught from the cellar, and the air is heard faintly, for as
/// long as the scene lasts.
void blowRibbons(GameScene& scene, Sprite& ribbons);

} // namespace vellmoor
