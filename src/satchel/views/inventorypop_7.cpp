/*
 * Plays the mending of an item as its combination's work: the glue fades in, runs along the
 * picture and fades out, and only then does the whole item replace the broken one.
 */
#include "satchel/views/Combinations.hpp"

namespace vellmoor {
namespace {

/// The broken trophy, which the super glue mends.
class TrophyView : public CombiningView {
public:
    explicit TrophyView(Game& game) : CombiningView(game, combinationOf(invBrokenTrophy)) {}

private:
    void showWork() override {
        animate(glue, 200ms).fadeTo(1);
        // Each delay is the moment the move before it ends: 400 + 200 = 600, then 600 + 300 = 900.
        // The last move ends at 1700, 100 ms before the fade.
        animate(glue, 200ms).moveTo({-45, -50}).after(400ms);
        animate(glue, 300ms).moveTo({-27, -25}).after(600ms);
        animate(glue, 800ms).moveTo({90, 5}).after(900ms);
        animate(glue, 200ms).fadeTo(0).after(1800ms).holdingBusy().then([this] {
            broken.hide();
            springUp(mended).holdingBusy();
        });
    }

    Group& art = addArt(0.9, -30);
    Image& broken = picture(art, {"vm2_superitem_trophy1.jpg", "vm2_superitem_trophy1_mask.jpg"}, {0, -50});
    Image& mended = picture(art, {"vm2_superitem_trophy2.jpg", "vm2_superitem_trophy2_mask.jpg"}, {0, -50}, hidden);
    Image& glue = picture(art, {"vm2_superitem_trophyglue.png"}, {-55, -60}, hidden);
};

} // namespace

std::unique_ptr<Scene> makeTrophyView(Game& game) { return std::make_unique<TrophyView>(game); }

} // namespace vellmoor
