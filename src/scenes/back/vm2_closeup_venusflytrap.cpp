/*
 * A tap on the flytrap leads to one of three results, picked from a saved flag and the item in
 * use: the jaws snap, the toothpick goes in, or the tile comes out. The toothpick and tile
 * pictures start from the same saved flags, so a later visit shows the stage already reached.
 */
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The flytrap snaps at any hand that reaches for its tile, until a toothpick props it open.
class VenusFlytrap : public CloseUp {
public:
    explicit VenusFlytrap(Game& game) : CloseUp(game, "vm2_closeup_venusflytrap_bg.jpg") {
        hear(crickets, 0.2);
        hotspot("flytrap", {480, 310}, {900, 540}).onTap([this] {
            if (gameData.flytrapToothpickPropped) return takeTile();
            useItem(
                invJumboToothpick, [this] { snap(); }, [this] { propOpen(); });
        });
    }

private:
    static constexpr Vec2 jawsAtRest{451, 163};

    void snap() {
        playSFX("vm2_sfx_venus_flytrap_close");
        backdrop.show();
        jaws.show();
        jaws.position = {451, 133};
        jaws.scale = {0.8, 1.8};
        jaws.rotation = -2;
        // The pose set above is the start of the spring, so a repeated snap begins alike. The jaws
        // settle for 1600 ms, then fade together with the backdrop until 1900 ms, and the hold on
        // the last animation lasts as long.
        animate(jaws, 1600ms).moveTo(jawsAtRest).scaleTo(1).rotateTo(4).ease(Ease::outElastic);
        animate(jaws, 300ms).rotateTo(-1).fadeTo(0).after(1600ms);
        animate(backdrop, 300ms).fadeTo(0).after(1600ms).holdingBusy();
    }

    void propOpen() {
        useUp(invJumboToothpick, gameData.flytrapToothpickPropped);
        playSFX("vm2_sfx_place_toothpick");
        toothpick.show();
    }

    void takeTile() {
        // The propped flag stays set after the tile is gone, so later taps still arrive here; a
        // false result from takeItem leaves hint and pictures as they are.
        if (!takeItem(gameData.flytrapTileTaken, invGlowInTheDarkTile, Text::glowTileTaken)) return;
        markHintDone(Hint::takeGlowTile);
        toothpick.hide();
        emptied.show();
    }

    /// Covers the open jaws of the background.
    Image& backdrop = overlay("vm2_closeup_venusflytrap_block.jpg", {446, 166});
    Image& jaws =
        masked(overlay("vm2_closeup_venusflytrap_closed.jpg", jawsAtRest), "vm2_closeup_venusflytrap_mask.jpg");
    Image& toothpick = overlay("vm2_closeup_venusflytrap_toothpick.jpg", {461, 144},
                               gameData.flytrapToothpickPropped && !gameData.flytrapTileTaken);
    Image& emptied = overlay("vm2_closeup_venusflytrap_tile.jpg", {461, 144}, gameData.flytrapTileTaken);
};

} // namespace

std::unique_ptr<Scene> makeVenusFlytrap(Game& game) { return std::make_unique<VenusFlytrap>(game); }

} // namespace vellmoor
