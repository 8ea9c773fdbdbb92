/*
 * A tap takes the stone once, in exchange for the diving mask, and swaps the background for one
 * without it. pondStoneRetrieved blocks a second take and makes the constructor choose the emptied
 * picture on a later visit.
 */
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The bottom of the full pond, seen through the diving mask.
class Pond : public CloseUp {
public:
    explicit Pond(Game& game) : CloseUp(game, "vm2_closeup_pond_bg1.jpg") {
        // The ripple is set on the background alone; the masked picture added over it has no
        // filter.
        background.filter = Filter::wobble(25);
        if (gameData.pondStoneRetrieved) showStoneGone();
        masked(addImage("vm2_closeup_pond_bg3.jpg", sceneCentre, sceneArtSize), "vm2_closeup_pond_mask.jpg");

        everywhere("stone").onTap([this] {
            if (!gameData.pondStoneRetrieved) takeStone();
        });

        loopWhileAlive("vm2_sfx_underwater");
    }

private:
    void takeStone() {
        markHintDone(Hint::diveInPond);
        updateInventory(invDivingMask, removeAndClose);
        takeItem(gameData.pondStoneRetrieved, invStoneVEncasedInRustedMetal, Text::rustedStoneTaken);
        showStoneGone();
    }

    void showStoneGone() { background.setPicture("vm2_closeup_pond_bg2.jpg"); }
};

} // namespace

std::unique_ptr<Scene> makePond(Game& game) { return std::make_unique<Pond>(game); }

} // namespace vellmoor
