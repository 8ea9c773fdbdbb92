#include "scenes/common/Place.hpp"
#include "scenes/ground/KitchenHum.hpp"

namespace vellmoor {
namespace {

/// Inside the refrigerator. Its bulb is missing, so nothing on the shelves can be made out until one is screwed in,
/// and while the house is dark a new bulb stays dark too.
class InsideFridge : public CloseUp {
public:
    explicit InsideFridge(Game& game) : CloseUp(game, "vm2_closeup_insidefridge_bg.jpg") {
        hearTheKitchen(*this);
        if (housePowered()) stockShelves();
        else darkBulb = &overlay("vm2_closeup_insidefridge_darkbulb.jpg", {503, 120}, gameData.fridgeBulbFitted);

        // Both areas let the tap go on, so that a lit shelf beneath still gives up what lies on it.
        hotspot("socket", {480, 80}, {1136, 200})
            .onTap([this] {
                if (!gameData.fridgeBulbFitted)
                    useItem(invRefrigeratorBulb, Text::fridgeBulbMissing, [this] { fitBulb(); });
            })
            .passesTouch();
        hotspot("contents", {480, 445}, {1440, 526})
            .onTap([this] {
                if (!gameData.fridgeBulbFitted || !housePowered()) popText(Text::fridgeTooDark);
            })
            .passesTouch();

        // The kitchen hears the door shut behind us.
        remember(gameData.fridgeSoundPending);
    }

private:
    void stockShelves() {
        light = &overlay("vm2_closeup_insidefridge_fridgelight.jpg", sceneCentre, gameData.fridgeBulbFitted);
        shelfItem("rack", "vm2_closeup_insidefridge_billiardrack.jpg", {365, 470}, gameData.billiardRackTaken,
                  invBilliardRack, Text::billiardRackTaken);
        shelfItem("fishFood", "vm2_closeup_insidefridge_fishfood.jpg", {713, 470}, gameData.fishFoodTaken,
                  invMagicFishFoodSuperItem, Text::fishFoodTaken);
    }

    /// The picture of its empty place on the lit shelf is the tap area, shown once the thing is taken.
    void shelfItem(std::string name, std::string_view emptyPlace, Vec2 at, bool& taken, Item item, Text text) {
        Image& gone = touchableOverlay(std::move(name), emptyPlace, at, gameData.fridgeBulbFitted && taken);
        gone.onTap([this, &gone, &taken, item, text] {
            if (gameData.fridgeBulbFitted && takeItem(taken, item, text)) gone.show();
        });
    }

    void fitBulb() {
        useUp(invRefrigeratorBulb, Hint::lightRefrigerator, gameData.fridgeBulbFitted);
        playSFX("vm2_sfx_light_fridge");
        if (!light) {
            darkBulb->show();
            return;
        }
        // The new bulb flickers once as it catches.
        light->show();
        animate(*light, 50ms).after(250ms).fadeTo(0);
        animate(*light, 100ms).after(300ms).fadeTo(1).holdingBusy();
    }

    Image* light = nullptr;
    Image* darkBulb = nullptr;
};

} // namespace

std::unique_ptr<Scene> makeInsideFridge(Game& game) { return std::make_unique<InsideFridge>(game); }

} // namespace vellmoor
