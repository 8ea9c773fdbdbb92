/*
 * A tap offers the balloons until balloonsTiedToDamGate is set; tie() then shows the strings and
 * leaves for the bridge. The same flag decides at construction whether the strings are drawn, so
 * they are still there on a later visit.
 */
#include "scenes/back/BackSounds.hpp"
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The loop on top of the dam gate, which takes the balloons.
class BalloonHook : public CloseUp {
public:
    explicit BalloonHook(Game& game) : CloseUp(game, "vm2_closeup_balloonhook_bg.jpg") {
        hear(crickets, 0.2);
        hear(frogs, 0.8); // The bridge's level.
        everywhere("loop").onTap([this] {
            if (!gameData.balloonsTiedToDamGate) useItem(invInflatedBalloons, Text::damGateLoop, [this] { tie(); });
        });
    }

private:
    void tie() {
        useUp(invInflatedBalloons, Hint::liftDamGate, gameData.balloonsTiedToDamGate);

        strings.show();
        playSFX("vm2_sfx_place_balloons");
        // The wait leaves the strings in view for 200 ms before the scene changes.
        after(200ms, [this] { leave(vm2_bridge); }).holdingBusy();
    }

    Image& strings = overlay("vm2_closeup_balloonhook_strings.jpg", {497, 94}, gameData.balloonsTiedToDamGate);
};

} // namespace

std::unique_ptr<Scene> makeBalloonHook(Game& game) { return std::make_unique<BalloonHook>(game); }

} // namespace vellmoor
