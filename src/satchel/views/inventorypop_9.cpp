#include "satchel/views/ItemView.hpp"

namespace vellmoor {
namespace {

/// The sealed can of magic fish food, which opens with its own little key.
class FishFoodView : public ItemView {
public:
    explicit FishFoodView(Game& game) : ItemView(game, invMagicFishFoodSuperItem) {
        hotspot("can", {20, -40}, {600, 400}).onTap([this] {
            if (!gameData.fishFoodCanOpened) combine(invMagicFishFoodKey, Text::fishFoodSealed, [this] { open(); });
        });
    }

private:
    void open() {
        markHintDone(Hint::openFishFood);
        updateInventory(invMagicFishFoodKey, removeAndKeep);
        turnInto(invMagicFishFoodSuperItem, invMagicFishFood, 300ms);
        remember(gameData.fishFoodCanOpened);

        playSFX("vm2_sfx_open_fishfood");
        sealed.hide();
        opened.show();
    }

    Group& art = addArt(0.9, -60);
    Image& sealed = picture(art, {"vm2_superitem_fishfood1.jpg", "vm2_superitem_fishfood1_mask.jpg"}, {0, -30});
    Image& opened = picture(art, {"vm2_superitem_fishfood2.jpg", "vm2_superitem_fishfood2_mask.jpg"}, {0, -30}, hidden);
};

} // namespace

std::unique_ptr<Scene> makeFishFoodView(Game& game) { return std::make_unique<FishFoodView>(game); }

} // namespace vellmoor
