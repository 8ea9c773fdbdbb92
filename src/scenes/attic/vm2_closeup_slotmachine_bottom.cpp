#include "engine/Sprite.hpp"
#include "scenes/attic/SlotMachine.hpp"
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

constexpr Vec2 heapAtRest{470, 354};
constexpr Vec2 lastCoinAtRest{430, 360};

/// The foot of the slot machine: the chute, and under it the bucket in the payout tray. The first visit after the
/// winning pull pours the coins into the bucket; then the bucket of coins is there to take.
class SlotMachineBottom : public CloseUp {
public:
    explicit SlotMachineBottom(Game& game) : CloseUp(game, "vm2_closeup_slotmachine_bottom_bg.jpg") {
        addTheCoins();
        shadow = &addImage("vm2_closeup_slotmachine_bottom_shadow.png", sceneCentre);
        shadow->hide();
        Image& emptyTray = overlay("vm2_closeup_slotmachine_bottom_empty.jpg", {470, 455}, gameData.coinBucketTaken);
        everywhere("bucket").onTap([this, &emptyTray] {
            if (!bucketFull()) return;
            if (takeItem(gameData.coinBucketTaken, invBucketOfCoins, Text::bucketOfCoinsTaken)) emptyTray.show();
        });
        // The winning pull leads only here, so the first arrival with both coins in is the payout's.
        if (SlotCoins::allIn(gameData.slotMachineCoins) && !gameData.slotMachinePaidOut) {
            remember(gameData.slotMachinePaidOut);
            after(1000ms, [this] { pour(); }).holdingBusy();
        }
    }

private:
    [[nodiscard]] bool bucketFull() const {
        return SlotCoins::allIn(gameData.slotMachineCoins) && gameData.slotMachinePaidOut && !gameData.coinBucketTaken;
    }

    /// Coins are seen only between the chute's mouth and the bucket's rim.
    void addTheCoins() {
        const bool atRest = bucketFull();
        Group& chute = maskedGroup("vm2_closeup_slotmachine_bottom_mask.jpg");
        spinningCoin = &chute.add<Sprite>({471, 295}, Sheet{"vm2_imagesheet_slotcoins.jpg", {298, 198}});
        spinningCoin->hide();
        fallingCoin = &masked(chute.addImage("vm2_closeup_slotmachine_bottom_dropcoin.jpg", {478, 60}),
                              "vm2_closeup_slotmachine_bottom_dropcoinmask.jpg");
        heap = &masked(
            chute.addImage("vm2_closeup_slotmachine_bottom_risingcoins.jpg", atRest ? heapAtRest : Vec2{470, 454}),
            "vm2_closeup_slotmachine_bottom_risingcoinmask.jpg");
        heap->show(atRest);
        lastCoin =
            &chute.addImage("vm2_closeup_slotmachine_bottom_finalcoin.png", atRest ? lastCoinAtRest : Vec2{500, 150});
        lastCoin->show(atRest);
    }

    /// A coin drops from the chute and spins on the bottom of the bucket while the heap rises under it; it falls on
    /// into the heap, and the last coin lands on top.
    void pour() {
        shadow->show();
        heap->alpha = 0.2;
        animate(*fallingCoin, 550ms).yTo(308).ease(Ease::inQuad);
        animate(*heap, 1500ms).fadeTo(1).yTo(heapAtRest.y).after(400ms).ease(Ease::outQuad);
        after(550ms, [this] { spin(); });
        after(1550ms, [this] { dropOn(); });
        after(1900ms, [this] { landTheLastCoin(); });
        after(3100ms, [this] { shadow->hide(); }).holdingBusy();
    }

    void spin() {
        shadow->hide();
        fallingCoin->hide();
        spinningCoin->show();
        spinningCoin->play({Sequence::range(1, 11), 300ms});
    }

    void dropOn() {
        shadow->show();
        spinningCoin->pause();
        spinningCoin->hide();
        fallingCoin->show();
        animate(*fallingCoin, 500ms).yTo(608);
    }

    void landTheLastCoin() {
        lastCoin->show();
        animate(*lastCoin, 500ms).yTo(340).after(200ms).ease(Ease::inQuad);
        animate(*lastCoin, 500ms).yTo(lastCoinAtRest.y).after(700ms).ease(Ease::outBounce);
        animate(*lastCoin, 500ms).xTo(lastCoinAtRest.x).after(700ms).ease(Ease::outQuad);
    }

    Sprite* spinningCoin = nullptr;
    Image* fallingCoin = nullptr;
    Image* heap = nullptr;
    Image* lastCoin = nullptr;
    Image* shadow = nullptr;
};

} // namespace

std::unique_ptr<Scene> makeSlotMachineBottom(Game& game) { return std::make_unique<SlotMachineBottom>(game); }

} // namespace vellmoor
