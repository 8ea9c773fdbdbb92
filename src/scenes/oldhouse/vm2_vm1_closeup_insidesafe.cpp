#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The open safe, with a rolled deed lying in it. The first tap lifts the deed out to read; the next keeps it.
class InsideSafe : public CloseUp {
public:
    explicit InsideSafe(Game& game) : CloseUp(game, "vm2_vm1_closeup_insidesafe_bg.jpg") {
        everywhere("deed").onTap([this] {
            if (gameData.deedTaken) return;
            if (!heldUp.isShown()) liftOut();
            else if (takeItem(gameData.deedTaken, invDeed, Text::deedTaken)) heldUp.hide();
        });
    }

private:
    void liftOut() {
        playSFX("vm2_vm1_sfx_get_deed");
        animate(lyingInSafe, 400ms).fadeTo(0);
        animate(heldUp, 400ms).fadeTo(1).holdingBusy();
    }

    Image& lyingInSafe = overlay("vm2_vm1_closeup_insidesafe_deedinsafe.jpg", {433, 457}, !gameData.deedTaken);
    Image& heldUp = overlay("vm2_vm1_closeup_insidesafe_deed.jpg", sceneCentre);
};

} // namespace

std::unique_ptr<Scene> makeInsideSafe(Game& game) { return std::make_unique<InsideSafe>(game); }

} // namespace vellmoor
