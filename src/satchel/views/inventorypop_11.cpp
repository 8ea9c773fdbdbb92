/*
 * Opens a box on one tap and hands over a toothpick on the next, with one hotspot for both. The
 * two flags in gameData record how far the player has come, and they also choose the pictures when
 * the view is built, so the box opens again as it was left.
 */
#include "satchel/views/ItemView.hpp"

namespace vellmoor {
namespace {

/// The box of jumbo toothpicks. One tap opens it, and the next takes one.
class ToothpickBoxView : public ItemView {
public:
    explicit ToothpickBoxView(Game& game) : ItemView(game, invBoxOfJumboToothpicks) {
        hotspot("box", {20, -40}, {600, 400}).onTap([this] {
            // The else keeps one tap from doing both steps: the second flag isn't looked at until
            // the first has been used up. After that, taps do nothing.
            if (firstTime(gameData.toothpickBoxOpened)) open();
            else if (firstTime(gameData.jumboToothpickTaken)) takeToothpick();
        });
    }

private:
    void open() {
        playSFX("vm2_sfx_open_toothpicks");
        shutBox.hide();
        openBox.show();
        toothpick.show();
    }

    void takeToothpick() {
        updateInventory(invBoxOfJumboToothpicks, invJumboToothpick);
        playSFX("sfx_takeitem");
        popText(Text::toothpickTaken);
        toothpick.hide();
    }

    Group& art = addArt(0.9, -60);
    Image& shutBox = picture(art, {"vm2_superitem_toothpicks_box1.jpg", "vm2_superitem_toothpicks_mask1.jpg"}, {},
                             !gameData.toothpickBoxOpened);
    Image& openBox = picture(art, {"vm2_superitem_toothpicks_box2.jpg", "vm2_superitem_toothpicks_mask2.jpg"}, {},
                             gameData.toothpickBoxOpened);
    // Drawn from the start only between the two steps, with the box open and the toothpick still
    // inside.
    Image& toothpick = picture(art, {"vm2_superitem_toothpicks_pick.jpg"}, {-13, -46},
                               gameData.toothpickBoxOpened && !gameData.jumboToothpickTaken);
};

} // namespace

std::unique_ptr<Scene> makeToothpickBoxView(Game& game) { return std::make_unique<ToothpickBoxView>(game); }

} // namespace vellmoor
