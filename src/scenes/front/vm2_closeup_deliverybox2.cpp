#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The opened package, with the magic fish in it.
class OpenPackage : public CloseUp {
public:
    explicit OpenPackage(Game& game) : CloseUp(game, "vm2_closeup_deliverybox2_bg.jpg") {
        hear(crickets, 0.4); // The level in front of the house.
        emptyPlace.passesTouch().onTap([this] {
            if (!takeItem(gameData.deliveryBoxFishTaken, invMagicFishSuperItem, Text::magicFishTaken)) return;
            markHintDone(Hint::takeMagicFish);
            emptyPlace.show();
        });
    }

private:
    Image& emptyPlace =
        touchableOverlay("fish", "vm2_closeup_deliverybox2_fish.jpg", {531, 264}, gameData.deliveryBoxFishTaken);
};

} // namespace

std::unique_ptr<Scene> makeOpenPackage(Game& game) { return std::make_unique<OpenPackage>(game); }

} // namespace vellmoor
