#include "engine/Sprite.hpp"
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The hall's air register. A lottery ticket lies deep inside; when the basement sends the air this way, the
/// draught holds it up against the louvres, one corner flapping out where a hand can catch it.
class Vent : public CloseUp {
public:
    explicit Vent(Game& game) : CloseUp(game, "vm2_closeup_vent1_bg.jpg") {
        ribbons.hide();
        const bool ticketThere = housePowered() && !gameData.lotteryTicketTaken;
        lyingTicket.show(ticketThere && !blowing());
        heldTicket.show(ticketThere && blowing());
        flap.show(ticketThere && blowing());

        if (housePowered())
            everywhere("vent").onTap([this] { popText(blowing() ? Text::ventBlowing : Text::ventStill); });
        hotspot("ticket", {320, 320}, {360, 500}).onTap([this] { tapTicket(); });

        if (blowing()) {
            loopWhileAlive("vm2_sfx_vent_air");
            ribbons.show();
            ribbons.play({Sequence::range(1, 16), 1800ms});
            atCleanUp([this] { ribbons.pause(); });
            if (ticketThere) flutter();
        } else {
            stillRibbons.show();
        }
    }

private:
    [[nodiscard]] bool blowing() const { return housePowered() && gameData.acAirflowVent == 1; }

    void tapTicket() {
        if (!housePowered() || gameData.lotteryTicketTaken) return;
        if (!blowing()) return popText(Text::ticketOutOfReach);
        markHintDone(Hint::takeLotteryTicket);
        takeItem(gameData.lotteryTicketTaken, invScratchAndWinLotteryTicket, Text::lotteryTicketTaken);
        fluttering = false;
        heldTicket.hide();
        flap.hide();
    }

    /// The flap's free corner shivers in the draught, a little this way and that.
    void flutter() {
        fluttering = true;
        atCleanUp([this] { fluttering = false; });
        shiver();
    }

    void shiver() {
        if (!fluttering) return;
        Random& random = engine.random;
        const Vec2 offset(random.between(-5, 5), random.between(-3, 3));
        animate(flap, 50ms).to(flap.corners.bottomRight.x, offset.x);
        animate(flap, 50ms).to(flap.corners.bottomRight.y, offset.y).then([this] { shiver(); });
    }

    Sprite& ribbons = add<Sprite>(Vec2{624, 288}, Sheet{"vm2_imagesheet_closeup_vent1_ribbons.jpg", {254, 254}});
    Image& stillRibbons = overlay("vm2_closeup_vent1_stillribbons.jpg", {520, 452});
    Image& lyingTicket = overlay("vm2_closeup_vent2_scratchoff1.jpg", {381, 504});
    Image& heldTicket = overlay("vm2_closeup_vent2_scratchoff2.jpg", {331, 316});
    Image& flap = overlay("vm2_closeup_vent2_flap.png", {353, 498});
    bool fluttering = false;
};

} // namespace

std::unique_ptr<Scene> makeVent(Game& game) { return std::make_unique<Vent>(game); }

} // namespace vellmoor
