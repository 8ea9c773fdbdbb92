#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// Down into the old tub's drain, where a winding key has slipped through the grate. Every visit looks from the whole
/// tub down into the drain; the magnet on its string fishes the key out onto the tub floor.
class TubDrain : public CloseUp {
public:
    explicit TubDrain(Game& game) : CloseUp(game, "vm2_vm1_closeup_tub_bg1.jpg") {
        const bool pulled = gameData.tubDrainMagnetUsed;
        const bool taken = gameData.windingKeyTaken;
        background.moveInto(tubView);
        background.position = {};
        overlay(tubView, "vm2_vm1_closeup_tub_littledrain1.jpg", littleDrain, pulled && !taken);
        overlay(tubView, "vm2_vm1_closeup_tub_littledrain2.jpg", littleDrain, pulled && taken);
        emptyDrain.show(pulled);
        // The drain's own picture is the tub's, three times nearer: it starts where that part of the tub lies, at a
        // third of its size, and keeps to it all the way in.
        drainView.alpha = 0;
        drainView.setScale(1.0 / nearer);
        layMagnet();

        Rectangle& drain = everywhere("drain");
        drain.onTap([this, &drain] {
            if (!gameData.tubDrainMagnetUsed)
                useItem(invMagnetWithString, Text::keyInDrain, [this, &drain] { fish(drain); });
        });
        if (pulled) drain.passesTouch();
        if (pulled && !taken) keyOnTubFloor(drainView, keyFell);
        zoomIntoDrain();
    }

private:
    static constexpr Vec2 littleDrain{-218, -143};
    /// Where the key lands, seen from the drain view's centre.
    static constexpr Vec2 keyFell{270, -60};

    /// How much nearer the drain's picture is than the whole tub's, and where the eye comes to rest over the tub.
    static constexpr double nearer = 3;
    static constexpr Vec2 tubAtTheEnd{1160, 800};

    Group& tubView = addGroup(sceneCentre);
    Group& drainView = addGroup(sceneCentre + (sceneCentre - tubAtTheEnd) / nearer);
    // The drain's own picture, first in its view, so that the emptied drain lies over it.
    Image& drainBackground = overlay(drainView, "vm2_vm1_closeup_tub_bg2.jpg", {}, true);
    Image& emptyDrain = overlay(drainView, "vm2_vm1_closeup_tub_emptydrain.jpg", {12, 30});
    Group& magnetGroup = maskedGroup("vm2_vm1_closeup_tub_drainmask.jpg");
    Image& key = overlay(magnetGroup, "vm2_vm1_closeup_tub_key.png", {497, 375});
    Image& string = overlay(magnetGroup, "vm2_vm1_closeup_tub_string.png", {500, -400});
    Image& magnet = overlay(magnetGroup, "vm2_vm1_closeup_tub_magnet.png", {500, -400});

    void layMagnet() {
        key.setScale(0.8);
        key.rotation = -46;
        string.anchor = {0.5, 1};
        magnet.anchor = {0.5, 0};
    }

    /// The eye drops from the whole tub down into its drain.
    void zoomIntoDrain() {
        animate(tubView, 1000ms).after(1000ms).scaleTo(nearer).moveTo(tubAtTheEnd).ease(Ease::inOutQuad).holdingBusy();
        animate(drainView, 1000ms).after(1000ms).scaleTo(1).moveTo(sceneCentre).ease(Ease::inOutQuad);
        // Its light is its own: it takes over once it fills the screen, lest its edge show against the tub's.
        animate(drainView, 300ms).after(2000ms).fadeTo(1).holdingBusy();
    }

    /// The key is saved as out of the drain in the tap: a game killed while the magnet lifts it finds it on the
    /// tub floor.
    void fish(Rectangle& drain) {
        useUp(invMagnetWithString, Hint::fishKeyFromDrain, gameData.tubDrainMagnetUsed);
        playSFX("vm2_vm1_sfx_remove_tub_key");
        drain.passesTouch();
        holdBusyFor(2900ms);
        lower();
        after(1000ms, [this] { catchKey(); });
        after(1100ms, [this] { turnKey(); });
        after(1400ms, [this] { lift(); });
        after(1900ms, [this] { dropKey(); });
    }

    /// The magnet swings down on its string into the drain.
    void lower() {
        magnet.rotation = -40;
        string.rotation = -30;
        for (Image* part : {&magnet, &string}) {
            animate(*part, 100ms).fadeTo(1);
            animate(*part, 1000ms).rotateTo(0).ease(Ease::outElastic);
            animate(*part, 1000ms).scaleTo(0.6).ease(Ease::inOutQuad);
        }
        animate(magnet, 1000ms).yTo(150).ease(Ease::inOutQuad);
        animate(string, 1000ms).yTo(170).ease(Ease::inOutQuad);
    }

    /// It jerks aside as the key jumps to it, and the drain is left empty.
    void catchKey() {
        for (Image* part : {&magnet, &string}) animate(*part, 100ms).xTo(480).rotateTo(-5);
        key.show();
        animate(key, 100ms).xTo(520);
        animate(emptyDrain, 100ms).fadeTo(1);
    }

    void turnKey() {
        for (Image* part : {&magnet, &string}) animate(*part, 300ms).xTo(500).rotateTo(0);
        animate(key, 300ms).rotateTo(-41);
    }

    /// Up and out of the drain, towards the near side of the tub.
    void lift() {
        animate(magnet, 300ms).scaleTo(1).yTo(-300);
        animate(magnet, 200ms).after(300ms).yTo(-400);
        animate(string, 300ms).scaleTo(1).yTo(-280);
        animate(string, 200ms).after(300ms).yTo(-380);
        animate(key, 500ms).scaleTo(1).yTo(70);
        for (Image* part : {&magnet, &string}) animate(*part, 500ms).after(200ms).xTo(750);
        animate(key, 300ms).after(200ms).xTo(750);
    }

    /// Free of the magnet, the key falls out of the drain's frame and bounces on the enamel.
    void dropKey() {
        key.moveInto(*this);
        animate(key, 1000ms).moveTo(drainView.position + keyFell).rotateTo(0).ease(Ease::outBounce).then([this] {
            keyOnTubFloor(*this, key.position);
        });
    }

    void keyOnTubFloor(Group& lying, Vec2 at) {
        key.moveInto(lying);
        key.position = at;
        key.setScale(1);
        key.rotation = 0;
        key.show();
        key.hitTestable = true;
        key.named("key").onTap([this] {
            if (takeItem(gameData.windingKeyTaken, invWindingKey, Text::windingKeyTaken)) key.hide();
        });
    }
};

} // namespace

std::unique_ptr<Scene> makeOldTub(Game& game) { return std::make_unique<TubDrain>(game); }

} // namespace vellmoor
