#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The oilcan on the crate under the attic's eaves, close: a long-spouted can with a thumb pump, dry inside. A tap
/// anywhere takes it, whatever is in hand.
class OldOilcan : public CloseUp {
public:
    explicit OldOilcan(Game& game) : CloseUp(game, "vm2_vm1_closeup_oilcan_bg.jpg") {
        everywhere("oilcan").onTap([this] {
            if (takeItem(gameData.emptyOilcanTaken, invEmptyOilcan, Text::oilcanTaken)) emptyPlace.show();
        });
    }

private:
    Image& emptyPlace = overlay("vm2_vm1_closeup_oilcan_can.jpg", {454, 339}, gameData.emptyOilcanTaken);
};

} // namespace

std::unique_ptr<Scene> makeOldOilcan(Game& game) { return std::make_unique<OldOilcan>(game); }

} // namespace vellmoor
