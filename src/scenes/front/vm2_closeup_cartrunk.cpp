/*
 * Shows a car's trunk that opens with the keys and holds two things to take. A tap on the lock
 * leads to jiggle or to unlock, and unlock runs on through liftLid and showUnderside, each
 * starting when the animation before it ends. The starting visibility of the inside and the handle
 * comes from the story's flag, so a trunk that was unlocked earlier appears open at once.
 */
#include "engine/Snapshot.hpp"
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The car's trunk. Its keys swing it open on the gasoline can and the alarm clock.
class CarTrunk : public CloseUp {
public:
    explicit CarTrunk(Game& game) : CloseUp(game, "vm2_closeup_cartrunk_bg1.jpg") {
        hear(crickets, 0.3); // The level outside the garage.
        masked(lid.content.addImage("vm2_closeup_cartrunk_lid1.jpg"), "vm2_closeup_cartrunk_lid1mask.jpg");
        lid.anchor.y = 0;
        lid.hide();

        offer(canGone, gameData.gasolineCanTaken, invGasolineCan, Text::gasolineTaken);
        offer(clockGone, gameData.alarmClockTaken, invAlarmClock, Text::alarmClockTaken);
        // This area lies over both items, so it has to let touches through to them.
        hotspot("lock", {480, 310}, {900, 540}).passesTouch().onTap([this] {
            if (gameData.carTrunkUnlocked) return;
            useItem(
                invCarKeys, [this] { jiggle(); }, [this] { unlock(); });
        });
    }

private:
    // The lid is 536 high, so raising its bottom corners by 534 leaves a strip 2 high. Spreading
    // them by 250 each way makes the near edge look closer.
    static constexpr Corners edgeOn{.bottomLeft = {-250, -534}, .bottomRight = {250, -534}};

    // The picture shows the place with its item gone, so it is hidden while the item is there and
    // still receives the tap that takes it. The handler keeps a reference to the flag, which must
    // outlive the scene as the story's fields do.
    void offer(Image& emptyPlace, bool& taken, Item item, Text text) {
        emptyPlace.show(taken);
        emptyPlace.onTap([this, &emptyPlace, &taken, item, text] {
            // The lock is tested first, so takeItem is not even called while the trunk is shut.
            if (gameData.carTrunkUnlocked && takeItem(taken, item, text)) emptyPlace.show();
        });
    }

    void jiggle() {
        popText(Text::trunkLocked);
        playSFX("vm2_sfx_locked_trunk");
        animate(handle, 100ms).rotateTo(15);
        animate(handle, 1200ms).rotateTo(0).after(100ms).ease(Ease::outElastic).holdingBusy();
    }

    void unlock() {
        useUp(invCarKeys, Hint::unlockCarTrunk, gameData.carTrunkUnlocked);

        playSFX("vm2_sfx_unlock_trunk");
        animate(handle, 200ms).rotateTo(20);
        animate(handle, 300ms).rotateTo(0).after(200ms).holdingBusy().then([this] { liftLid(); });
    }

    void liftLid() {
        // The inside can appear at once because the lid's own picture still lies over it.
        inside.show();
        shadow.show();
        lid.show();
        animate(shadow, 800ms).fadeTo(0);
        animate(handle, 600ms).yTo(-9).fadeTo(0).scaleTo({1, 0.4}).ease(Ease::inQuad);
        animate(lid, 600ms).to(lid.corners, edgeOn).ease(Ease::inQuad).holdingBusy().then([this] { showUnderside(); });
    }

    /// Past edge-on, the lid rises out of view on its hinges.
    void showUnderside() {
        // Flipped about its bottom edge, the lid now reaches from -500 to -500 + 536 = 36. The
        // corners are still edge-on, so it starts as a thin strip near 36, and letting them return
        // to zero sends the free edge up out of the scene.
        lid.scale.y = -1;
        lid.anchor.y = 1;
        lid.position.y = -500;
        lid.tint = black;
        animate(lid, 600ms).to(lid.corners, {}).ease(Ease::outBounce);

        Image& hinges = addImage("vm2_closeup_cartrunk_hinges.png", {478, 118});
        hinges.anchor.y = 1;
        hinges.scale.y = 0.4;
        hinges.tint = Color::grey(0.5);
        animate(hinges, 200ms).to(hinges.tint, white);
        animate(hinges, 600ms).scaleTo(1).ease(Ease::outBounce).holdingBusy();
    }

    Image& inside = overlay("vm2_closeup_cartrunk_bg2.jpg", sceneCentre, gameData.carTrunkUnlocked);
    Image& canGone = touchableOverlay("gasolineCan", "vm2_closeup_cartrunk_gascan.jpg", {316, 343});
    Image& clockGone = touchableOverlay("alarmClock", "vm2_closeup_cartrunk_alarmclock.jpg", {638, 343});
    Image& shadow = overlay("vm2_closeup_cartrunk_shadow.jpg", {473, 312});
    Snapshot& lid = add<Snapshot>({472, 43}, Vec2{792, 536});
    Image& handle = overlay("vm2_closeup_cartrunk_handle.png", {480, 376}, !gameData.carTrunkUnlocked);
};

} // namespace

std::unique_ptr<Scene> makeCarTrunk(Game& game) { return std::make_unique<CarTrunk>(game); }

} // namespace vellmoor
