/*
 * Brings a knife to a blunt pencil and then swaps in the sharp one. showWork queues the knife's
 * moves and leaves the swap to showPoint.
 */
#include "satchel/views/Combinations.hpp"

namespace vellmoor {
namespace {

/// The blunt pencil. The knife that sharpens it stays in the satchel.
class PencilView : public CombiningView {
public:
    explicit PencilView(Game& game) : CombiningView(game, combinationOf(invUnsharpenedPencil)) {}

private:
    void showWork() override {
        // Added to art after the knife, so it covers the blade that arrives beneath it.
        endOverBlade.show();
        animate(knife, 200ms).fadeTo(1);
        animate(knife, 2000ms).moveTo({450, -180}).rotateTo(-10).ease(Ease::inBounce).after(400ms);
        animate(knife, 200ms).fadeTo(0).after(2400ms);
        // The knife's stroke ends at 400 + 2000 = 2400 ms, so the swap comes as the knife starts
        // to fade.
        after(2400ms, [this] { showPoint(); }).holdingBusy();
    }

    void showPoint() {
        blunt.hide();
        // This piece shows the blunt pencil's end, so it must go along with it.
        endOverBlade.hide();
        springUp(sharp).holdingBusy();
    }

    Group& art = addArt(0.8, -30);
    Image& blunt = picture(art, {"vm2_superitem_pencil1.jpg", "vm2_superitem_pencil1_mask.jpg"}, {0, -50});
    Image& sharp = picture(art, {"vm2_superitem_pencil2.jpg", "vm2_superitem_pencil2_mask.jpg"}, {0, -50}, hidden);
    Image& knife = picture(art, {"vm2_superitem_pencilknife.png"}, {200, -40}, hidden);
    Image& endOverBlade = picture(art, {"vm2_superitem_pencilblock.png"}, {228, -212}, hidden);
};

} // namespace

std::unique_ptr<Scene> makePencilView(Game& game) { return std::make_unique<PencilView>(game); }

} // namespace vellmoor
