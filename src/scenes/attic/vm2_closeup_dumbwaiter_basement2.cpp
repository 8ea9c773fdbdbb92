#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// Freed in the attic, the car runs all the way down the shaft and settles in the cellar's open hatch, behind the bar
/// that carries the call button, with the kitchen's dishes still stacked in it. Then back up to the attic.
class DumbwaiterDelivery : public CloseUp {
public:
    explicit DumbwaiterDelivery(Game& game) : CloseUp(game, "vm2_closeup_dumbwaiter_basement_bg.jpg") {
        after(1000ms, [this] { comeDown(); }).holdingBusy();
    }

private:
    static constexpr double carY = 332;
    static constexpr double downspoutGoneY = 311;

    // The car runs down fast, then drops the last stretch onto its stops; the emptied crate's overlay rides with it.
    void comeDown() {
        animate(downspoutGone, 900ms).yTo(downspoutGoneY - 62);
        animate(downspoutGone, 400ms).after(900ms).yTo(downspoutGoneY).ease(Ease::inQuad);
        animate(car, 900ms).yTo(carY - 62);
        animate(car, 400ms).after(900ms).yTo(carY).ease(Ease::inQuad).holdingBusy().then([this] { leave(vm2_attic1); });
    }

    Group& collar = maskedGroup("vm2_closeup_dumbwaiter_basement_mask.jpg");
    Image& button = collar.addImage(inThisLight("vm2_closeup_dumbwaiter_basement_button.png"), {487, 446});
    // The shaft is the kitchen's, as wide, so its car fits the cellar's opening; only the bar and plate cross it.
    Group& shaft = maskedGroup("vm2_closeup_dumbwaiter_basement_holemask.jpg");
    // Whatever happened in the kitchen, the car arrives as it left there: emptied of its downspout.
    Image& car = overlay(shaft, "vm2_closeup_dumbwaiter_kitchen_dishes.jpg", {480, -158}, true);
    Image& downspoutGone = overlay(shaft, "vm2_closeup_dumbwaiter_kitchen_pipe.jpg", {519, -179}, true);
};

} // namespace

std::unique_ptr<Scene> makeDumbwaiterDelivery(Game& game) { return std::make_unique<DumbwaiterDelivery>(game); }

} // namespace vellmoor
