#include "scenes/common/Place.hpp"
#include "scenes/ground/KitchenHum.hpp"

namespace vellmoor {
namespace {

/// The kitchen's dumbwaiter. The car is stuck somewhere above; its empty hook hangs in the shaft. Hung with the
/// bucket of coins, the hook is hauled up and the car comes down with its dishes and a length of downspout.
class KitchenDumbwaiter : public CloseUp {
public:
    explicit KitchenDumbwaiter(Game& game) : CloseUp(game, "vm2_closeup_dumbwaiter_kitchen_bg.jpg") {
        hearTheKitchen(*this);
        masked(emptyHook, "vm2_closeup_dumbwaiter_kitchen_hook1_mask.jpg");
        masked(bucketHook, "vm2_closeup_dumbwaiter_kitchen_hook2_mask.jpg");
        rightRope.scale.x = -1;

        hotspot("shaft", sceneCentre, {850, 600}).onTap([this] {
            if (!gameData.dumbwaiterBucketHung)
                useItem(
                    invBucketOfCoins, [this] { shakeHook(); }, [this] { hangBucket(); });
            else if (!gameData.dumbwaiterDownspoutTaken) {
                if (takeItem(gameData.dumbwaiterDownspoutTaken, invDownspoutPiece, Text::downspoutPieceTaken))
                    downspoutGone.show();
            } else popText(Text::dumbwaiterDishes);
        });
    }

private:
    static constexpr double ropeY = 380;
    static constexpr double carDownY = 332;
    static constexpr double carAboveY = -158;

    Group& rope(double x) {
        Group& rope = shaft.addGroup();
        rope.position = {x, ropeY};
        // Two lengths laid end to end: jumping back by one length as they run keeps the rope seeming to run on.
        overlay(rope, "vm2_closeup_dumbwaiter_rope.png", {0, 0}, true);
        overlay(rope, "vm2_closeup_dumbwaiter_rope.png", {0, -487}, true);
        return rope;
    }

    void bothRopes(Duration time, Duration delay, double y, Ease ease) {
        for (Group* side : {&leftRope, &rightRope}) animate(*side, time).after(delay).yTo(y).ease(ease);
    }

    /// Nothing on it, the hook swings and bobs on its ropes.
    void shakeHook() {
        popText(Text::dumbwaiterHook);
        holdBusyFor(900ms);
        playSFX("vm2_sfx_dumbwaiter_hook");
        animate(emptyHook, 300ms).yTo(340).ease(Ease::inQuad);
        animate(emptyHook, 600ms).after(300ms).yTo(320).ease(Ease::outBounce);
        bothRopes(300ms, 0ms, 360, Ease::inQuad);
        bothRopes(600ms, 300ms, ropeY, Ease::outBounce);
    }

    /// The bucket's weight drags the hook a little down, then it is hauled up out of sight as the car runs down.
    void hangBucket() {
        useUp(invBucketOfCoins, Hint::lowerDumbwaiter, gameData.dumbwaiterBucketHung);
        playSFX("vm2_sfx_bucket_dumbwaiter");
        holdBusyFor(4200ms);

        emptyHook.hide();
        bucketHook.show();
        animate(bucketHook, 800ms).after(300ms).yTo(380).ease(Ease::inOutQuad);
        bothRopes(800ms, 300ms, 260, Ease::inOutQuad);
        animate(bucketHook, 600ms).after(900ms).yTo(-400).ease(Ease::inQuad);
        bothRopes(600ms, 900ms, 808, Ease::inQuad);
        for (int run = 0; run < 3; ++run) after(1500ms + run * 300ms, [this] { runRopes(); });

        // The car stands above the hatch, outside the shaft's mask, until it comes into view.
        after(1500ms, [this] { car.show(); });
        animate(car, 900ms).after(2100ms).yTo(300);
        animate(car, 1200ms).after(3000ms).yTo(carDownY).ease(Ease::outElastic);
    }

    void runRopes() {
        for (Group* side : {&leftRope, &rightRope}) {
            side->position.y = 320;
            animate(*side, 300ms).yTo(808);
        }
    }

    Group& shaft = maskedGroup("vm2_closeup_dumbwaiter_holemask.jpg");
    Group& leftRope = rope(172);
    Group& rightRope = rope(782);
    Image& shadow = overlay(shaft, "vm2_closeup_dumbwaiter_shadow.png", sceneCentre, true);
    Image& emptyHook =
        overlay(shaft, "vm2_closeup_dumbwaiter_kitchen_hook1.jpg", sceneCentre, !gameData.dumbwaiterBucketHung);
    Image& bucketHook = overlay(shaft, "vm2_closeup_dumbwaiter_kitchen_hook2.jpg", sceneCentre);
    Image& car = overlay(shaft, "vm2_closeup_dumbwaiter_kitchen_dishes.jpg",
                         {480, gameData.dumbwaiterBucketHung ? carDownY : carAboveY}, gameData.dumbwaiterBucketHung);
    Image& downspoutGone = overlay(shaft, "vm2_closeup_dumbwaiter_kitchen_pipe.jpg", {519, 311},
                                   gameData.dumbwaiterBucketHung&& gameData.dumbwaiterDownspoutTaken);
};

} // namespace

std::unique_ptr<Scene> makeKitchenDumbwaiter(Game& game) { return std::make_unique<KitchenDumbwaiter>(game); }

} // namespace vellmoor
