#pragma once

#include "scenes/common/GameScene.hpp"

namespace vellmoor {

/// A solution that a pointer traces, over and over until clean-up. It is as large as the guide's still pictures, and
/// its origin is its centre.
class AnimatedSolution : public GameScene {
public:
    /// Until this is called, it lies at rest.
    void startAnimation();

protected:
    static constexpr double restingTilt = -15;

    AnimatedSolution(Game& game, std::string_view backgroundName, Vec2 pointerRest);

    /// Directs one cycle on `whileAlive`, and returns the animation that ends it.
    virtual Animation playCycle() = 0;

    Image& background;
    /// What the pointer leaves behind.
    Group& marks = addGroup();
    Image& pointer;
};

using SolutionMaker = std::unique_ptr<AnimatedSolution>(Game&);

} // namespace vellmoor
