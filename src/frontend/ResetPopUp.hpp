#pragma once

#include "scenes/common/GameScene.hpp"

namespace vellmoor {

/// Asks before the saved game is thrown away. While it is open, nothing behind it can be touched.
class ResetPopUp : public Group {
public:
    ResetPopUp(Engine& engine, GameScene& scene, double textSize);

    void open();

private:
    void close(Image& answer);

    GameScene& scene;
    Rectangle& dim = addRectangle({}, sceneArtSize, black);
    Group& panel = addGroup();
    Image& board = panel.addImage("resetpop_bg.png");
    Image& cancel;
    Image& ok;
};

} // namespace vellmoor
