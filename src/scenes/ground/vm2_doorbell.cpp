#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The parcel has come: at the front door, a courier's hand rings the bell. Then the hall, as if nothing happened.
class Doorbell : public Place {
public:
    explicit Doorbell(Game& game) : Place(game, "vm2_doorbell_bg.jpg") {
        reaching.setScale(1.4);
        after(1000ms, [this] { reach(); }).holdingBusy();
    }

private:
    static constexpr Vec2 atTheBell{580, 590};
    static constexpr Vec2 outOfSight{820, 700};

    void reach() {
        playSFX("vm2_sfx_ring_doorbell");
        animate(reaching, 200ms).fadeTo(1);
        animate(reaching, 800ms).moveTo(atTheBell).scaleTo(1).ease(Ease::inOutQuad).holdingBusy().then([this] {
            ring();
        });
    }

    // The finger presses in, holds, and lets go; then the hand goes back the way it came.
    void ring() {
        animate(pressing, 50ms).fadeTo(1);
        animate(reaching, 50ms).fadeTo(0).after(50ms);
        animate(reaching, 50ms).fadeTo(1).after(500ms);
        animate(pressing, 50ms).fadeTo(0).after(550ms);
        animate(reaching, 200ms).fadeTo(0).after(1100ms);
        animate(reaching, 800ms)
            .moveTo(outOfSight)
            .scaleTo(1.4)
            .after(500ms)
            .ease(Ease::inQuad)
            .holdingBusy()
            .then([this] { leave(vm2_foyer); });
    }

    Image& reaching = masked(overlay("vm2_doorbell_hand1.jpg", outOfSight), "vm2_doorbell_hand1mask.jpg");
    Image& pressing = masked(overlay("vm2_doorbell_hand2.jpg", atTheBell), "vm2_doorbell_hand2mask.jpg");
};

} // namespace

std::unique_ptr<Scene> makeDoorbell(Game& game) { return std::make_unique<Doorbell>(game); }

} // namespace vellmoor
