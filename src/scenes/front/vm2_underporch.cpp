/*
 * Builds the scene from the saved flags, which decide what pictures show and what a tap does. The
 * one lasting change made here is digging up the mound with the toy shovel; picking things up is
 * left to the close-ups that the taps open.
 */
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The crawl space under the porch: a peach crate, and a mound of earth for the toy shovel.
class UnderPorch : public Room {
public:
    explicit UnderPorch(Game& game) : Room(game, "vm2_underporch_bg.jpg", MapLocation::underPorch) {
        hear(crickets, 0.2);
        describe("space", sceneCentre, sceneArtSize, Text::underPorch);
        hotspot("crate", crate, {300, 300}).onTap([this] {
            if (!gameData.stickerAlbumTaken || !gameData.tapePieceTaken)
                leave(vm2_closeup_peachcrate, zoomAndFade(crate));
        });
        hotspot("mound", mound, {300, 300}).onTap([this] {
            // Two flags give three states: undug asks for the shovel, dug with the keys still
            // there opens the close-up, and dug with the keys gone ignores the tap.
            if (!gameData.porchMoundDug) useItem(invToyShovel, Text::earthMound, [this] { dig(); });
            else if (!gameData.carKeysTaken) leave(vm2_closeup_hole, zoomAndFade(mound));
        });
        wayBack({vm2_frontofhouse, fade, "vm2_sfx_under_porch"});
    }

private:
    static constexpr Vec2 crate{170, 390};
    static constexpr Vec2 mound{480, 390};

    void dig() {
        useUp(invToyShovel, Hint::digUnderPorch, gameData.porchMoundDug);

        playSFX("vm2_sfx_dig_keys");
        // The overlays' conditions were worked out while the mound was whole, so both pictures
        // must be shown by hand.
        hole.show();
        keys.show();
    }

    Image& album = overlay("vm2_underporch_stickeralbum.jpg", {137, 369}, !gameData.stickerAlbumTaken);
    Image& hole = overlay("vm2_underporch_hole.jpg", {492, 470}, gameData.porchMoundDug);
    Image& keys = overlay("vm2_underporch_keys.jpg", {492, 470}, gameData.porchMoundDug && !gameData.carKeysTaken);
};

} // namespace

std::unique_ptr<Scene> makeUnderPorch(Game& game) { return std::make_unique<UnderPorch>(game); }

} // namespace vellmoor
