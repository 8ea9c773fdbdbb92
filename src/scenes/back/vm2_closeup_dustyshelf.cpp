/*
 * The shelf is worked in two steps by separate taps: the first uses the duster and clears the
 * cobwebs, a later one takes the reel. dustyShelfDusted and filmReelTaken choose the step, and
 * also which overlays are shown when the scene is built.
 */
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// A shelf whose cobwebs hide a reel of film.
class DustyShelf : public CloseUp {
public:
    explicit DustyShelf(Game& game) : CloseUp(game, "vm2_closeup_dustyshelf_bg1.jpg") {
        everywhere("shelf").onTap([this] {
            if (!gameData.dustyShelfDusted) useItem(invFeatherDuster, Text::dustyShelf, [this] { dust(); });
            else if (takeItem(gameData.filmReelTaken, invFilmReel, Text::filmReelTaken)) reelGone.show();
        });
    }

private:
    void dust() {
        useUp(invFeatherDuster, Hint::dustShelf, gameData.dustyShelfDusted);

        playSFX("vm2_sfx_dust_cobwebs");
        animate(duster, 200ms).fadeTo(1);
        animate(duster, 1200ms).xTo(700).rotateTo(80);
        animate(duster, 500ms).fadeTo(0).after(1200ms);
        // The cobwebs are gone at 200 + 800 = 1000 ms, while the duster is still sweeping; it
        // stops at 1200 ms and has faded by 1700 ms.
        animate(cobwebs, 800ms).fadeTo(0).after(200ms).holdingBusy();
    }

    Image& reelGone = overlay("vm2_closeup_dustyshelf_film.jpg", {539, 382}, gameData.filmReelTaken);
    Image& cobwebs = overlay("vm2_closeup_dustyshelf_bg2.jpg", sceneCentre, !gameData.dustyShelfDusted);
    Image& duster =
        masked(overlay("vm2_closeup_dustyshelf_duster.jpg", {320, 515}), "vm2_closeup_dustyshelf_dustermask.jpg");
};

} // namespace

std::unique_ptr<Scene> makeDustyShelf(Game& game) { return std::make_unique<DustyShelf>(game); }

} // namespace vellmoor
