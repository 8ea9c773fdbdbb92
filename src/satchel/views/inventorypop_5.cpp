/*
 * Shows a ticket that a selected coin rubs clean, once and for good. A tap checks the saved flag
 * first and the selected item second. Scratching records the flag, then runs two animations side
 * by side: a wipe that uncovers the patterns and a coin that follows the stroke table.
 */
#include "satchel/views/ItemView.hpp"

namespace vellmoor {
namespace {

struct Stroke {
    Vec2 to;
    Duration time = 400ms;
};

constexpr Stroke zigzag[] = {
    {{-100, -140}}, {{-200, 50}}, {{0, -140}},         {{-160, 140}},       {{80, -150}},      {{-40, 140}},
    {{160, -140}},  {{60, 130}},  {{200, -50}, 300ms}, {{120, 120}, 300ms}, {{240, 0}, 300ms},
};

/// The scratch-and-win ticket. Either coin lays bare the patterns of the bowling shoes.
class LotteryTicketView : public ItemView {
public:
    explicit LotteryTicketView(Game& game) : ItemView(game, invScratchAndWinLotteryTicket) {
        patterns.filter = Filter::linearWipe({1, 1}, 0.1, gameData.lotteryTicketScratched ? 1 : 0);
        hotspot("ticket", {20, -40}, {600, 400}).onTap([this] {
            if (gameData.lotteryTicketScratched) return;
            if (coinIsSelected()) scratch();
            else describeUnlessMisused(Text::ticketUnscratched);
        });
    }

private:
    void scratch() {
        remember(gameData.lotteryTicketScratched);

        playSFX("vm2_sfx_scratch_ticket");
        animate(patterns, 3800ms).to(patterns.filter.amount, 1).holdingBusy();
        animate(coin, 200ms).fadeTo(1);
        Duration start{};
        // Each stroke waits for the sum of those before it, so the second starts at 400 ms. Eight
        // strokes of 400 and three of 300 bring the fade to 4100 ms. A longer table delays that
        // fade but does not stretch the 3800 ms wipe.
        for (const Stroke& stroke : zigzag) {
            animate(coin, stroke.time).moveTo(stroke.to).after(start);
            start += stroke.time;
        }
        animate(coin, 200ms).fadeTo(0).after(start);
    }

    Group& art = addArt(0.9, -30);
    Image& ticket = picture(art, {"vm2_superitem_scratchandwin_bg.jpg", "vm2_superitem_scratchandwin_mask.jpg"}, {});
    Image& patterns = picture(art, {"vm2_superitem_scratchandwin_bg2.jpg"}, {1, 7});
    Image& coin = picture(art, {"vm2_superitem_scratchandwin_quarter.png"}, {-200, -20}, hidden);
};

} // namespace

std::unique_ptr<Scene> makeLotteryTicketView(Game& game) { return std::make_unique<LotteryTicketView>(game); }

} // namespace vellmoor
