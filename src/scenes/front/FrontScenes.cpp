#include "scenes/front/FrontScenes.hpp"

#include "scenes/common/GameScene.hpp"

namespace vellmoor {

SceneMaker makeFrontYard1;
SceneMaker makeMailbox;

void addFrontScenes(SceneCatalogue& scenes) {
    scenes.add("vm2_frontyard1", makeFrontYard1);
    scenes.add("vm2_closeup_mailbox", makeMailbox);
}

} // namespace vellmoor
