#include "scenes/attic/SlotMachine.hpp"
#include "scenes/common/Place.hpp"

#include <fmt/format.h>

namespace vellmoor {
namespace {

constexpr Vec2 coinStart{323, 85};
constexpr Vec2 handleHome{900, 541};

/// The head of Grandpa's slot machine: the coin slot, ten lamps round the face, the three reels behind their glass
/// and the handle at the side. Two old coins free the handle; one pull spins the reels to their winning line, and the
/// coins pour out below.
class SlotMachineTop : public CloseUp {
public:
    explicit SlotMachineTop(Game& game) : CloseUp(game, "vm2_closeup_slotmachine_top_bg.jpg") {
        Group& slot = maskedGroup("vm2_closeup_slotmachine_top_quartermask.jpg");
        coin = &slot.addImage("vm2_closeup_slotmachine_top_quarter.png", coinStart);
        coin->hide();
        for (int lamp = 1; lamp <= SlotLamps::count; ++lamp)
            lamps.at(lamp - 1) = &overlay(fmt::format("vm2_closeup_slotmachine_top_light{}.jpg", lamp), {515, 297},
                                          SlotLamps::litBy(gameData.slotMachineCoins, lamp));
        addHandle();
        addReels();
        addImage("vm2_closeup_slotmachine_top_bevels.png", sceneCentre);
        hotspot("coinSlot", {270, 120}, {340, 250}).onTap([this] { tapCoinSlot(); });
        hotspot("handle", {900, 320}, {240, 726}).onTap([this] { tapHandle(); });
        atCleanUp([this] { lampChase.cancelAll(); });
        if (SlotCoins::allIn(gameData.slotMachineCoins)) startTheChase();
    }

private:
    void addHandle() {
        Group& side = maskedGroup("vm2_closeup_slotmachine_top_handlegroupmask.jpg");
        handle = &masked(side.addImage("vm2_closeup_slotmachine_top_handle.jpg", handleHome, {108, 524}),
                         "vm2_closeup_slotmachine_top_handlemask.jpg");
        handle->anchor = {0.5, 1};
    }

    void addReels() {
        Group& window = maskedGroup("vm2_closeup_slotmachine_top_reelmask.jpg");
        for (std::size_t reel = 0; reel < reels.size(); ++reel)
            reels.at(reel) = &window.addImage("vm2_closeup_slotmachine_top_reel.jpg", SlotReels::reels.at(reel).start);
    }

    /// With both coins in, the slot answers nothing at all.
    void tapCoinSlot() {
        if (SlotCoins::allIn(gameData.slotMachineCoins)) return;
        if (isSelected(invOldCoin1)) putIn(invOldCoin1);
        else if (isSelected(invOldCoin2)) putIn(invOldCoin2);
        else describeOrRefuse(Text::slotMachineNeedsCoins);
    }

    void putIn(Item oldCoin) {
        playSFX("vm2_sfx_deposit_coin");
        updateInventory(oldCoin, removeAndClose);
        remember(gameData.slotMachineCoins, gameData.slotMachineCoins + 1);
        dropCoin(gameData.slotMachineCoins);
    }

    /// The coin tips into the slot, and its five lamps come on one by one.
    void dropCoin(int number) {
        coin->position = coinStart;
        coin->rotation = number == 1 ? -10 : -30;
        coin->show();
        animate(*coin, 500ms).yTo(150).after(300ms).ease(Ease::inQuad);
        const int first = SlotLamps::firstOf(number);
        for (int step = 0; step < SlotLamps::perCoin; ++step)
            animate(lamp(first + step), 100ms).fadeTo(1).after(1200ms + step * 100ms);
        after(1700ms, [this, number] {
            if (SlotCoins::allIn(number)) startTheChase();
        }).holdingBusy();
    }

    Image& lamp(int number) { return *lamps.at(number - 1); }

    /// The lamps run round the face, every cycle afresh, for as long as the machine waits for its pull.
    void startTheChase() {
        chaseOnce();
        lampChase.every(1500ms, [this] { chaseOnce(); });
    }

    void chaseOnce() {
        for (int number = 1; number < SlotLamps::count; ++number) {
            lamp(number).hide();
            lampChase.animate(lamp(number), 100ms).fadeTo(1).after(400ms + (number - 1) * 100ms);
        }
        Image& last = lamp(SlotLamps::count);
        lampChase.animate(last, 400ms).fadeTo(0);
        lampChase.animate(last, 100ms).fadeTo(1).after(1300ms);
        lampChase.after(500ms, [this] { playSFX("vm2_sfx_slot_lights"); });
    }

    void stopTheChase() {
        lampChase.cancelAll();
        for (Image* each : lamps) each->hide();
    }

    void tapHandle() {
        if (!SlotCoins::allIn(gameData.slotMachineCoins)) return jiggle();
        markHintDone(Hint::playSlotMachine);
        pull();
    }

    /// Locked, the handle gives a little and springs back.
    void jiggle() {
        playSFX("vm2_sfx_locked_slot_handle");
        animate(*handle, 100ms).yTo(handleHome.y + 10).scaleTo({1.05, 0.98}).rotateTo(2).holdingBusy();
        animate(*handle, 800ms)
            .yTo(handleHome.y)
            .scaleTo(1)
            .rotateTo(0)
            .after(100ms)
            .ease(Ease::outBounce)
            .holdingBusy()
            .then([this] { popText(Text::slotMachineNeedsCoins); });
    }

    void pull() {
        playSFX("vm2_sfx_unlocked_slot_handle");
        stopTheChase();
        animate(*handle, 200ms).yTo(handleHome.y + 60).scaleTo({1.05, 0.95}).rotateTo(4);
        animate(*handle, 1000ms).yTo(handleHome.y).scaleTo(1).rotateTo(0).after(300ms).ease(Ease::outBounce);
        after(1000ms, [this] {
            playSFX("vm2_sfx_slot_wheels");
            for (std::size_t reel = 0; reel < reels.size(); ++reel) spin(*reels.at(reel), SlotReels::reels.at(reel));
        });
        after(1000ms + SlotReels::stopsAt(SlotReels::reels.back()), [this] {
            playSFX("vm2_sfx_coin_payout");
            leave(vm2_closeup_slotmachine_bottom, slideDown);
        }).holdingBusy();
    }

    /// A kick up, a first run down to where the strip repeats, a few more runs from the top, and a springy stop.
    void spin(Image& reel, const SlotReels::Reel& how) {
        animate(reel, SlotReels::kickTime).yTo(how.start.y - SlotReels::kick).after(how.kickAt);
        Duration at = how.kickAt + SlotReels::kickTime;
        animate(reel, how.firstRun).yTo(SlotReels::bottom).after(at).ease(Ease::inQuad);
        at += how.firstRun;
        for (int run = 0; run < how.furtherRuns; ++run, at += SlotReels::runTime)
            after(at, [this, &reel] {
                reel.position.y = SlotReels::top;
                animate(reel, SlotReels::runTime).yTo(SlotReels::bottom);
            });
        after(at, [this, &reel] {
            reel.position.y = SlotReels::top;
            animate(reel, SlotReels::settleTime).yTo(SlotReels::rest).ease(Ease::outElastic);
        });
    }

    Image* coin = nullptr;
    Image* handle = nullptr;
    std::array<Image*, SlotLamps::count> lamps{};
    std::array<Image*, SlotReels::reels.size()> reels{};
    /// Owns the lamps' cycle alone, so that the pull can stop it without touching anything else.
    Director lampChase{engine};
};

} // namespace

std::unique_ptr<Scene> makeSlotMachineTop(Game& game) { return std::make_unique<SlotMachineTop>(game); }

} // namespace vellmoor
