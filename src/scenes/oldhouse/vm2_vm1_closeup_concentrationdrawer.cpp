#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The drawer under the card table. The game's last pair slides it open, the first time a moment after the view
/// arrives; inside lies a silver key.
class ConcentrationDrawer : public CloseUp {
public:
    explicit ConcentrationDrawer(Game& game) : CloseUp(game, "vm2_vm1_closeup_concentrationdrawer_bg1.jpg") {
        const bool won = gameData.cardTableSolved;
        Image& open =
            overlay("vm2_vm1_closeup_concentrationdrawer_bg2.jpg", sceneCentre, won && gameData.cardTableDrawerOpened);
        Image& emptied =
            touchableOverlay("key", "vm2_vm1_closeup_concentrationdrawer_key.jpg", {479, 425}, gameData.silverKeyTaken);
        emptied.onTap([this, &emptied] {
            if (!gameData.cardTableSolved) return;
            if (takeItem(gameData.silverKeyTaken, invSilverKey, Text::silverKeyTaken)) emptied.show();
        });
        if (won && firstTime(gameData.cardTableDrawerOpened))
            after(1000ms, [this, &open] { animate(open, 200ms).fadeTo(1).holdingBusy(); }).holdingBusy();
    }
};

} // namespace

std::unique_ptr<Scene> makeConcentrationDrawer(Game& game) { return std::make_unique<ConcentrationDrawer>(game); }

} // namespace vellmoor
