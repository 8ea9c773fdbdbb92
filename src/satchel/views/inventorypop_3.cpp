/*
 * Fills an album with two sets of stickers, in whichever order the player brings them. A tap puts
 * in the set that is selected: putIn records it, and slideIn then plays its arrival. Sets placed
 * earlier are drawn straight in their pockets when the view is built. Once both flags are set,
 * taps do nothing.
 */
#include "satchel/views/ItemView.hpp"

#include <span>

namespace vellmoor {
namespace {

// A sticker's picture, its resting place and its two times, both counted from the tap.
struct Sticker {
    std::string_view file;
    Vec2 place;
    Duration appears;
    // May overlap the fade, which takes 200 ms: the first sticker fades in from 0 ms and already
    // slides at 100 ms.
    Duration slides;
};

constexpr Sticker twoStickers[] = {
    {"vm2_superitem_sticker2.png", {-231, -38}, 0ms, 100ms},
    {"vm2_superitem_sticker5.png", {235, -47}, 300ms, 400ms},
};
constexpr Sticker threeStickers[] = {
    {"vm2_superitem_sticker3.png", {-76, -41}, 0ms, 100ms},
    {"vm2_superitem_sticker4.png", {80, -44}, 300ms, 500ms},
    {"vm2_superitem_sticker6.png", {391, -49}, 600ms, 800ms},
};

/// The sticker album. With both sets in their pockets, it gives the order of the animal drums.
class StickerAlbumView : public ItemView {
public:
    explicit StickerAlbumView(Game& game) : ItemView(game, invStickerAlbum) {
        picture(*this, {"vm2_superitem_stickeralbum_bg.jpg", "vm2_superitem_stickeralbum_mask.jpg"}, {0, -30});
        // The group is a member, so it was made before the background was added above. It is
        // brought forward to show over it, and the highlight, which is added later, lies over the
        // stickers.
        pockets.toFront();
        if (gameData.albumTwoStickersPlaced) showInPlace(twoStickers);
        if (gameData.albumThreeStickersPlaced) showInPlace(threeStickers);
        addImage("vm2_superitem_stickeralbum_hl.png", {0, -30});

        hotspot("album", {}, sceneArtSize).onTap([this] { tapAlbum(); });
    }

private:
    [[nodiscard]] bool isFull() const { return gameData.albumTwoStickersPlaced && gameData.albumThreeStickersPlaced; }

    void tapAlbum() {
        if (isFull()) return;
        if (isSelected(invTwoCollectibleStickers)) {
            putIn(invTwoCollectibleStickers, gameData.albumTwoStickersPlaced);
            slideIn(twoStickers, "vm2_sfx_place_2stickers");
        } else if (isSelected(invThreeCollectibleStickers)) {
            putIn(invThreeCollectibleStickers, gameData.albumThreeStickersPlaced);
            slideIn(threeStickers, "vm2_sfx_place_3stickers");
        } else {
            describeUnlessMisused(Text::albumIncomplete);
        }
    }

    void putIn(Item set, bool& placed) {
        useUp(set, placed);
        // Tested after useUp has been given the flag, so the hint is marked done by the second
        // set, whichever that is.
        if (isFull()) markHintDone(Hint::fillStickerAlbum);
    }

    void showInPlace(std::span<const Sticker> set) {
        for (const Sticker& sticker : set) pockets.addImage(sticker.file, sticker.place);
    }

    void slideIn(std::span<const Sticker> set, std::string_view sound) {
        constexpr Vec2 abovePocket{-4, -236};
        playSFX(sound);
        for (const Sticker& sticker : set) {
            // Starts above its pocket: a sticker that belongs at {-231, -38} begins at {-235,
            // -274}.
            Image& image = picture(pockets, {sticker.file}, sticker.place + abovePocket, hidden);
            animate(image, 200ms).fadeTo(1).after(sticker.appears);
            // Each sticker holds for its own slide, so the longest decides: in the set of three,
            // the last one settles at 800 + 700 = 1500 ms.
            animate(image, 700ms).moveTo(sticker.place).ease(Ease::inOutQuad).after(sticker.slides).holdingBusy();
        }
    }

    Group& pockets = addGroup();
};

} // namespace

std::unique_ptr<Scene> makeStickerAlbumView(Game& game) { return std::make_unique<StickerAlbumView>(game); }

} // namespace vellmoor
