#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The doll's house, shut and locked. The shrunken key fits its keyhole: the two halves of its front swing open, and
/// the rooms behind come up into the light.
class LockedDollHouse : public CloseUp {
public:
    explicit LockedDollHouse(Game& game) : CloseUp(game, "vm2_closeup_dollshouse2_bg.jpg") {
        if (!gameData.dollHouseUnlocked)
            hotspot("dollHouse", sceneCentre, {500, 600}).onTap([this] {
                useItem(
                    invShrunkenKey, [this] { rattle(); }, [this] { unlock(); });
            });
    }

private:
    static constexpr double doorWidth = 568;
    static constexpr double swing = 150;

    void rattle() {
        popText(Text::dollhouseLocked);
        playSFX("vm2_sfx_locked_dollhouse");
    }

    void unlock() {
        markHintDone(Hint::unlockDollhouse);
        playSFX("vm2_sfx_unlock_dollhouse");
        useUp(invShrunkenKey, gameData.dollHouseUnlocked);
        swingOpen();
    }

    void swingOpen() {
        stamp.show();
        batteries.show();
        key.show();
        animate(key, 500ms).rotateTo(90).after(400ms).ease(Ease::inOutQuad);
        animate(key, 200ms).fadeTo(0).after(1200ms);
        // Each half turns on its hinge towards the player: its free edge sweeps out past the hinge and grows.
        animate(leftDoor, 1000ms)
            .to(leftDoor.corners, {{-20, 0}, {-20, 0}, {-doorWidth, swing}, {-doorWidth, -swing}})
            .after(1700ms)
            .ease(Ease::inOutQuad);
        animate(rightDoor, 1000ms)
            .to(rightDoor.corners, {{doorWidth, -swing}, {doorWidth, swing}, {20, 0}, {20, 0}})
            .after(1700ms)
            .ease(Ease::inOutQuad);
        animate(backdrop, 1000ms).fadeTo(0).after(1700ms);
        after(2700ms, [this] { lightUp(); }).holdingBusy();
    }

    void lightUp() {
        insideLit.toFront();
        stamp.toFront();
        batteries.toFront();
        animate(insideLit, 200ms).fadeTo(1).holdingBusy().then([this] { leave(vm2_closeup_dollshouse2, noEffect); });
    }

    Image& insideLit = overlay("vm2_closeup_dollshouse3_bg.jpg", sceneCentre);
    Image& stamp = overlay("vm2_closeup_dollshouse2_stamp.jpg", {199, 138});
    Image& batteries = overlay("vm2_closeup_dollshouse2_batteries.jpg", {707, 277});
    Rectangle& backdrop = addRectangle(sceneCentre, {1136, 726}, black);
    Image& leftDoor = overlay("vm2_closeup_dollshouse1_left.jpg", {-88 + doorWidth / 2, 320}, true);
    Image& rightDoor = overlay("vm2_closeup_dollshouse1_right.jpg", {1048 - doorWidth / 2, 320}, true);
    Image& key = overlay("vm2_closeup_dollshouse1_key.png", {480, 270});
};

} // namespace

std::unique_ptr<Scene> makeLockedDollHouse(Game& game) { return std::make_unique<LockedDollHouse>(game); }

} // namespace vellmoor
