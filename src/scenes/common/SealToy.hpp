#pragma once

#include "scenes/common/GameScene.hpp"

#include <array>

namespace vellmoor {

/// The wind-up toy on the landing: a wheel of eight hanging balls, turned by four gears, with a seal on either side
/// that nods in turn and bumps each ball as it swings past. The landing shows it small; its close-up shows it large.
class SealToy {
public:
    /// Where the toy's parts stand, and how loud it is, in one scene.
    struct Layout {
        /// The prefix of every picture: "vm2_landing" or "vm2_closeup_jugglingseal".
        std::string_view art;
        std::array<Vec2, 4> gears;
        std::array<Vec2, 4> gearShadows;
        /// Where each seal's bottom corner stands, the left seal's on its mirrored side.
        Vec2 leftSeal;
        Vec2 rightSeal;
        Vec2 wheel;
        Vec2 bracket;
        /// Where each ball hangs from the wheel, from its centre.
        std::array<Vec2, 8> balls;
        Vec2 wheelShadowOffset;
        double wheelShadowAlpha;
        double volume;
    };

    /// Adds the gears, the seals, the wheel and its front bracket to the scene, in front of what it has already.
    /// With `cueBallIn`, the eighth place holds the painted cue ball; otherwise it stands empty.
    SealToy(GameScene& scene, const Layout& layout, bool cueBallIn);

    /// Starts the wheel at the top of its turn, and keeps it turning until `stop`.
    void start();
    /// Cancels every turn, nod and bump that is running or due. Nothing starts again.
    void stop();
    /// The painted cue ball takes the empty place, as the toy runs on.
    void fillCueBall();
    /// The toy in the dark: the seals and the coloured balls grey and dim, as the wheel's brass still shows.
    void dim();

    /// What rises with the box when it springs up: the seals, the wheel and the front bracket.
    [[nodiscard]] std::array<Node*, 4> risingParts() const { return {leftSeal, rightSeal, wheel, bracket}; }

private:
    /// A ball hangs from its point: the holder keeps it upright while the wheel turns, and the ball swings in it.
    struct Ball {
        Group& holder;
        Group& swing;
    };

    void cycle();
    void nod(Image& seal, double angle, int nodNumber);
    void bump(const Ball& ball, double angle, Duration time);
    Ball& ballNumber(int number) { return balls[static_cast<std::size_t>(number - 1)]; }

    GameScene& scene;
    /// The toy's own turns and timers, so that `stop` ends them and no others.
    Director motion;
    double volume;
    Image* leftSeal = nullptr;
    Image* rightSeal = nullptr;
    Group* wheel = nullptr;
    Image* bracket = nullptr;
    std::vector<Image*> gears;
    std::vector<Image*> gearShadows;
    std::vector<Ball> balls;
    Image* emptyPlace = nullptr;
    Image* cueBall = nullptr;
    bool running = false;
};

} // namespace vellmoor
