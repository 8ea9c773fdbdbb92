/*
 * A tap on the latch offers the bolt until stormCellarUnlocked is set. unlock() then swaps the
 * picture of the bare lock for a bolted lock and its shadow, turns both and leaves for the
 * backyard.
 */
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The latch of the cellar doors, which lacks the bolt that it turns on.
class CellarLock : public CloseUp {
public:
    explicit CellarLock(Game& game) : CloseUp(game, "vm2_closeup_bilcolock_bg.jpg") {
        hear(crickets, 0.2);
        hotspot("lock", {480, 310}, {900, 540}).onTap([this] {
            if (!gameData.stormCellarUnlocked) useItem(invLargeBolt, Text::cellarLock, [this] { unlock(); });
        });
    }

private:
    void unlock() {
        useUp(invLargeBolt, Hint::unlockStormCellar, gameData.stormCellarUnlocked);

        playSFX("vm2_sfx_place_bolt_unlock");
        closedLock.hide();
        for (Image* part : {&shadow, &boltedLock}) {
            part->show();
            animate(*part, 1600ms).rotateTo(30).after(300ms).ease(Ease::inOutElastic);
        }
        // The turn starts at 300 ms and lasts 1600 ms, so 1900 ms is the moment it ends. Change
        // the three times together, or the scene leaves early or lingers.
        after(1900ms, [this] { leave(vm2_backyard); }).holdingBusy();
    }

    Image& closedLock = overlay("vm2_closeup_bilcolock_lock1.jpg", {487, 333}, true);
    Image& shadow = overlay("vm2_closeup_bilcolock_shadow.png", {490, 346});
    Image& boltedLock = overlay("vm2_closeup_bilcolock_lock.png", sceneCentre);
};

} // namespace

std::unique_ptr<Scene> makeCellarLock(Game& game) { return std::make_unique<CellarLock>(game); }

} // namespace vellmoor
