/*
 * Plays a looping picture in which a pointer goes round a grid while the cells behind it light up.
 * The lights and the pointer run on separate tables, `path` and `legs`, that are matched only by
 * their times, so a change to one needs a change to the other.
 */
#include "satchel/AnimatedSolution.hpp"

namespace vellmoor {
namespace {

constexpr double columnX[] = {-193, -99, -6, 87, 180};
constexpr double rowY[] = {-188, -95, -2, 92, 185};

/// Counted from 1 at the top left.
struct Cell {
    // Used less one as an index, so it must stay within 1 to 5: {2, 1} lies at {-99, -188}.
    int column;
    int row;
    Duration lights;
};

// Takes in 24 of the 25 cells, once each, leaving out column 3 of row 5.
constexpr Cell path[] = {
    {1, 5, 200ms},  {1, 4, 600ms},  {1, 3, 800ms},   {1, 2, 1100ms},  {1, 1, 1300ms},  {2, 1, 2100ms},
    {3, 1, 2400ms}, {3, 2, 3000ms}, {2, 2, 3600ms},  {2, 3, 4200ms},  {3, 3, 5000ms},  {4, 3, 5400ms},
    {4, 2, 6200ms}, {4, 1, 6600ms}, {5, 1, 7200ms},  {5, 2, 8000ms},  {5, 3, 8200ms},  {5, 4, 8400ms},
    {5, 5, 8600ms}, {4, 5, 9400ms}, {4, 4, 10000ms}, {3, 4, 10800ms}, {2, 4, 11200ms}, {2, 5, 11800ms},
};

/// The pointer's way from one corner of the path to the next.
struct Leg {
    Vec2 to;
    Duration time;
};

// The last leg ends here, so the next cycle sets out without a jump.
constexpr Vec2 home{-200, 170};
constexpr Leg legs[] = {
    {{-200, -200}, 1500ms}, {{-10, -200}, 1000ms}, {{-10, -110}, 600ms}, {{-100, -110}, 600ms}, {{-100, -20}, 600ms},
    {{90, -20}, 1200ms},    {{90, -200}, 1200ms},  {{180, -200}, 600ms}, {{180, 170}, 1500ms},  {{90, 170}, 600ms},
    {{90, 80}, 600ms},      {{-90, 80}, 1200ms},   {{-90, 170}, 600ms},  {home, 600ms},
};

/// The loop of lights through the grid of five by five.
class LightLoopSolution : public AnimatedSolution {
public:
    explicit LightLoopSolution(Game& game) : AnimatedSolution(game, "hint_95_bg.jpg", home) {
        for (const Cell& cell : path)
            marks.addImage("hint_95_lit.jpg", {columnX[cell.column - 1], rowY[cell.row - 1]}).hide();
    }

private:
    Animation playCycle() override {
        whileAlive.animate(pointer, 200ms).rotateTo(0);
        Duration start = 200ms;
        for (const Leg& leg : legs) {
            // All legs are queued at once, each delayed by the sum of those before it: the first
            // runs from 200ms to 1700ms, the second from there to 2700ms, and the last ends at
            // 12600ms.
            whileAlive.animate(pointer, leg.time).moveTo(leg.to).ease(Ease::inOutQuad).after(start);
            start += leg.time;
        }
        whileAlive.animate(pointer, 200ms).rotateTo(restingTilt).after(start);

        // Pairs children with cells by order, as the constructor added them.
        for (auto light = marks.children().begin(); const Cell& cell : path) {
            whileAlive.animate(**light, 100ms).fadeTo(1).after(cell.lights);
            whileAlive.animate(**light++, 300ms).fadeTo(0).after(12800ms);
        }
        // The pointer already has this tilt by 12800ms, so this only holds the dark grid until the
        // cycle ends at 13600ms.
        return whileAlive.animate(pointer, 400ms).rotateTo(restingTilt).after(13200ms);
    }
};

} // namespace

std::unique_ptr<AnimatedSolution> makeLightLoopSolution(Game& game) {
    return std::make_unique<LightLoopSolution>(game);
}

} // namespace vellmoor
