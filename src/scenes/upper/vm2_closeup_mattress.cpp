#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The bed, near. A sheet of stickers lies on the quilt; a hard lump is sewn into the mattress, and a knife opens it
/// on the garage door opener.
class Mattress : public CloseUp {
public:
    explicit Mattress(Game& game) : CloseUp(game, "vm2_closeup_mattress_bg.jpg") {
        hotspot("mattress", {540, 300}, {800, 500}).onTap([this] { tapMattress(); });
        // Laid over the mattress's hotspot: where the stickers lay, the quilt keeps its taps from the mattress.
        Image& stickers = touchableOverlay("stickers", "vm2_closeup_mattress_stickers.jpg", {243, 408},
                                           !gameData.mattressStickersTaken);
        stickers.onTap([this, &stickers] {
            if (takeItem(gameData.mattressStickersTaken, invTwoCollectibleStickers, Text::stickersTaken))
                stickers.hide();
        });
    }

private:
    void tapMattress() {
        if (!gameData.mattressSlit) useItem(invUtilityKnife, Text::mattressLump, [this] { slit(); });
        else if (takeItem(gameData.garageOpenerTaken, invGarageDoorOpener, Text::garageOpenerTaken)) {
            tear.hide();
            emptyTear.show();
        }
    }

    /// The knife stays in hand: it has more to cut.
    void slit() {
        markHintDone(Hint::cutMattress);
        remember(gameData.mattressSlit);
        playSFX("vm2_sfx_cut_bed");
        tear.show();
    }

    Image& tear =
        overlay("vm2_closeup_mattress_tear1.jpg", {598, 163}, gameData.mattressSlit && !gameData.garageOpenerTaken);
    Image& emptyTear =
        overlay("vm2_closeup_mattress_tear2.jpg", {598, 163}, gameData.mattressSlit&& gameData.garageOpenerTaken);
};

} // namespace

std::unique_ptr<Scene> makeMattress(Game& game) { return std::make_unique<Mattress>(game); }

} // namespace vellmoor
