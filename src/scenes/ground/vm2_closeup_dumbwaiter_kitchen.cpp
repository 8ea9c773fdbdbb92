#include "scenes/common/DumbwaiterRopes.hpp"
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
    static constexpr double carDownY = 332;
    static constexpr double carAboveY = -158;

    /// Nothing on it, the hook swings and bobs on its ropes.
    void shakeHook() {
        popText(Text::dumbwaiterHook);
        holdBusyFor(900ms);
        playSFX("vm2_sfx_dumbwaiter_hook");
        animate(emptyHook, 300ms).yTo(340).ease(Ease::inQuad);
        animate(emptyHook, 600ms).after(300ms).yTo(320).ease(Ease::outBounce);
        ropes.moveTo(360, 300ms, 0ms, Ease::inQuad);
        ropes.moveTo(DumbwaiterRopes::restingY, 600ms, 300ms, Ease::outBounce);
    }

    /// The bucket's weight drags the hook a little down, then it is hauled up out of sight as the car runs down.
    void hangBucket() {
        useUp(invBucketOfCoins, Hint::lowerDumbwaiter, gameData.dumbwaiterBucketHung);
        playSFX("vm2_sfx_bucket_dumbwaiter");
        holdBusyFor(4200ms);

        emptyHook.hide();
        bucketHook.show();
        animate(bucketHook, 800ms).after(300ms).yTo(380).ease(Ease::inOutQuad);
        ropes.moveTo(260, 800ms, 300ms, Ease::inOutQuad);
        animate(bucketHook, 600ms).after(900ms).yTo(-400).ease(Ease::inQuad);
        ropes.runDown(900ms);

        // The car stands above the hatch, outside the shaft's mask, until it comes into view.
        after(1500ms, [this] { car.show(); });
        animate(car, 900ms).after(2100ms).yTo(300);
        animate(car, 1200ms).after(3000ms).yTo(carDownY).ease(Ease::outElastic);
    }

    Group& shaft = maskedGroup("vm2_closeup_dumbwaiter_holemask.jpg");
    DumbwaiterRopes ropes{*this, shaft, 172, 782};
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
