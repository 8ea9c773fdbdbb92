/*
 * Shows the porch and offers its two close-ups, each only while its prize is still to be had.
 */
#include "scenes/common/Effects.hpp"
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The porch, with Grandpa's breakfast and the shape board.
class FrontPorch : public Room {
public:
    explicit FrontPorch(Game& game) : Room(game, "vm2_frontporch_bg{}.jpg", MapLocation::frontPorch) {
        hear(crickets, 0.2);
        overlay("vm2_frontporch_fadedprint.jpg", {339, 394}, housePowered() && gameData.fingerprintLifted);
        addClouds(*this, {.mask = "vm2_frontporch_cloudmask.jpg", .y = 230, .step = 0.6, .limit = 1704, .alpha = 0.7});

        // The flags are read once, as the room is built; a finished table or shape board gets no
        // spot at all.
        if (!gameData.fingerprintLifted) zoomIn("table", {350, 400}, {400, 200}, vm2_closeup_breakfast);
        if (!gameData.leatherBookTaken) zoomIn("shapeBoard", {675, 420}, {200, 200}, vm2_closeup_perfection);
        wayBack({vm2_frontofhouse});
    }
};

} // namespace

std::unique_ptr<Scene> makeFrontPorch(Game& game) { return std::make_unique<FrontPorch>(game); }

} // namespace vellmoor
