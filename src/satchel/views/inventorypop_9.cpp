#include "satchel/views/Combinations.hpp"

namespace vellmoor {
namespace {

/// The sealed can of magic fish food, which opens with its own little key.
class FishFoodView : public CombiningView {
public:
    explicit FishFoodView(Game& game) : CombiningView(game, combinationOf(invMagicFishFoodSuperItem)) {}

private:
    void showWork() override {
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
