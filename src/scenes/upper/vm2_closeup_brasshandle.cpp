#include "scenes/common/Place.hpp"
#include "scenes/upper/BalconyBirds.hpp"

namespace vellmoor {
namespace {

/// The brass urn's handle on the balcony rail, with a climber's carabiner clipped through it. The magician's
/// handkerchief, knotted on, makes a rope down the wall.
class BrassHandle : public CloseUp {
public:
    explicit BrassHandle(Game& game) : CloseUp(game, "vm2_closeup_brasshandle_bg.jpg") {
        hear(crickets, 0.2);
        hear(balconyBirds, 0.2, 1000ms, 4000ms);
        // Once tied, the knot's picture holds the carabiner as well.
        carabiner.show(!gameData.handkerchiefRopeTied);
        everywhere("handle").onTap([this] { tap(false); });
        // The left side holds the carabiner, which jiggles when touched; taps there go no further.
        hotspot("carabiner", {190, 320}, {600, 726}).onTap([this] { tap(true); });
    }

private:
    void tap(bool onCarabiner) {
        if (gameData.handkerchiefRopeTied) return;
        useItem(
            invMagiciansHandkerchief,
            [this, onCarabiner] {
                popText(Text::urnHandle);
                if (onCarabiner) jiggle();
            },
            [this] { tie(); });
    }

    void jiggle() {
        playSFX("vm2_sfx_carabiner");
        animate(carabiner, 100ms).rotateTo(4).yTo(455);
        animate(carabiner, 200ms).rotateTo(-4).yTo(450).after(100ms);
        animate(carabiner, 600ms).rotateTo(0).yTo(rest.y).after(300ms).ease(Ease::outBounce).holdingBusy();
    }

    void tie() {
        playSFX("vm2_sfx_tie_handkerchief");
        useUp(invMagiciansHandkerchief, gameData.handkerchiefRopeTied);
        knot.show();
        after(500ms, [this] { leave(vm2_balcony); }).holdingBusy();
    }

    static constexpr Vec2 rest{350, 465};

    Image& carabiner = overlay(maskedGroup("vm2_closeup_brasshandle_carabinergroupmask.jpg"),
                               "vm2_closeup_brasshandle_carabiner.png", rest);
    Image& knot = overlay("vm2_closeup_brasshandle_handkerchief.jpg", {467, 352}, gameData.handkerchiefRopeTied);
};

} // namespace

std::unique_ptr<Scene> makeBrassHandle(Game& game) { return std::make_unique<BrassHandle>(game); }

} // namespace vellmoor
