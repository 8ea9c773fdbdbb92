#include "satchel/views/ItemView.hpp"

namespace vellmoor {
namespace {

/// The broken trophy, which the super glue mends.
class TrophyView : public ItemView {
public:
    explicit TrophyView(Game& game) : ItemView(game, invBrokenTrophy) {
        hotspot("trophy", {20, -40}, {600, 400}).onTap([this] {
            if (!gameData.trophyGlued) combine(invSuperGlue, Text::trophyBroken, [this] { mend(); });
        });
    }

private:
    void mend() {
        markHintDone(Hint::glueTrophy);
        updateInventory(invSuperGlue, removeAndKeep);
        turnInto(invBrokenTrophy, invRepairedTrophy, 2000ms, 3500ms);
        remember(gameData.trophyGlued);

        playSFX("vm2_sfx_glue_statue");
        animate(glue, 200ms).fadeTo(1);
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
