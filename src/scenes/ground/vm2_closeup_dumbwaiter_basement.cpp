#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The dumbwaiter's hatch in the cellar and its call button. The button rings and springs back, but the car is jammed
/// far above and does not come.
class DumbwaiterCallButton : public CloseUp {
public:
    explicit DumbwaiterCallButton(Game& game) : CloseUp(game, "vm2_closeup_dumbwaiter_basement_bg.jpg") {
        button.name = "button";
        button.hitTestable = true;
        button.onTap([this] {
            if (hud.currentInv()) hud.popWrongItemText();
            else press();
        });
        describe("shaft", {480, 210}, {200, 200}, Text::dumbwaiterShaft);
    }

private:
    static constexpr double restingY = 446;

    void press() {
        playSFX("vm2_sfx_press_dumbwaiter_button");
        animate(button, 100ms).yTo(restingY + 20);
        animate(button, 400ms).yTo(restingY).after(100ms).ease(Ease::outBounce);
        popText(Text::dumbwaiterButton);
    }

    Group& collar = maskedGroup("vm2_closeup_dumbwaiter_basement_mask.jpg");
    Image& button = collar.addImage(inThisLight("vm2_closeup_dumbwaiter_basement_button.png"), {487, restingY});
};

} // namespace

std::unique_ptr<Scene> makeDumbwaiterCallButton(Game& game) { return std::make_unique<DumbwaiterCallButton>(game); }

} // namespace vellmoor
