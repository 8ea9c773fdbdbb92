#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The crest of the old bed's headboard, close: a carved hollow where an ornament belongs. The ornament turns in it
/// like a key, and the wire behind it opens the little chest in the fish tank, which is where the player is taken.
class OldHeadboard : public CloseUp {
public:
    explicit OldHeadboard(Game& game) : CloseUp(game, "vm2_vm1_closeup_headboard_bg.jpg") {
        hear("vm2_vm1_sfx_bubbles", 0.2);
        ornament.onTap([this] {
            if (!gameData.headboardOrnamentPlaced)
                useItem(invDecorativeOrnament, Text::headboardGap, [this] { fitOrnament(); });
        });
    }

private:
    void fitOrnament() {
        useUp(invDecorativeOrnament, Hint::fitOrnament, gameData.headboardOrnamentPlaced);
        ornament.show();
        playSFX("vm2_vm1_sfx_place_headboard_item");
        whileAlive.after(500ms, [this] { leave(vm2_vm1_closeup_fishtank); }).holdingBusy();
    }

    Image& ornament = touchableOverlay("ornament", "vm2_vm1_closeup_headboard_missingpiece.jpg", {481, 268},
                                       gameData.headboardOrnamentPlaced);
};

} // namespace

std::unique_ptr<Scene> makeOldHeadboard(Game& game) { return std::make_unique<OldHeadboard>(game); }

} // namespace vellmoor
