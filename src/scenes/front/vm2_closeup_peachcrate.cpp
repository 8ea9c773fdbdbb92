/*
 * Gives out two things, each once: the tape, which is ripped off with its own sounds, and the
 * album, which goes through the usual takeItem. Neither depends on the other, so they can be taken
 * in any order.
 */
#include "hud/Game.hpp"
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The peach crate, which gives the sticker album and a piece of tape.
class PeachCrate : public CloseUp {
public:
    explicit PeachCrate(Game& game) : CloseUp(game, "vm2_closeup_peachcrate_bg.jpg") {
        hear(crickets, 0.2); // The level beneath the porch.
        hotspot("tape", {710, 160}, {440, 280}).onTap([this] {
            // ripTape does not set the flag itself; it relies on firstTime to let it run just
            // once.
            if (firstTime(gameData.tapePieceTaken)) ripTape();
        });
        Image& albumGone =
            touchableOverlay("album", "vm2_closeup_peachcrate_album.jpg", {441, 438}, gameData.stickerAlbumTaken);
        albumGone.onTap([this, &albumGone] {
            if (takeItem(gameData.stickerAlbumTaken, invStickerAlbum, Text::stickerAlbumTaken)) albumGone.show();
        });
    }

private:
    void ripTape() {
        updateInventory(invPieceOfTape);
        popText(Text::tapeTaken);
        playSFX("vm2_sfx_rip_tape");
        // The callback holds the game's sound and not this scene, so it needs nothing from the
        // close-up if the player leaves within the 700ms.
        engine.director.after(700ms, [&sound = game.sound] { sound.playSFX("sfx_takeitem"); });
    }
};

} // namespace

std::unique_ptr<Scene> makePeachCrate(Game& game) { return std::make_unique<PeachCrate>(game); }

} // namespace vellmoor
