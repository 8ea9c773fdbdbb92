#pragma once

#include "scenes/common/GameScene.hpp"

namespace vellmoor {

/// A view of the game with one sentence about it. The HUD turns the pages and closes them.
class InstructionsPage : public GameScene {
public:
    /// Pages count from 1.
    InstructionsPage(Game& game, int page);

    static std::string nameOf(int page) { return "instructions_page" + std::to_string(page); }
};

} // namespace vellmoor
