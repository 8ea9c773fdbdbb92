#include "scenes/common/Place.hpp"
#include "scenes/oldhouse/MicrowaveOven.hpp"

namespace vellmoor {
namespace {

/// The microwave on the kitchen counter, door on the left and the dial gone from its panel on the right. The block of
/// ice goes in through the open door; with the knob fitted and the door shut on it, one turn of the dial melts it
/// down to a puddle and sets the marble arrow free.
class Microwave : public CloseUp {
public:
    explicit Microwave(Game& game) : CloseUp(game, "vm2_vm1_closeup_microwave_bg.jpg") {
        masked(ice, "vm2_vm1_closeup_microwave_icemask.jpg");
        masked(puddle, "vm2_vm1_closeup_microwave_puddlemask.jpg");
        masked(arrow, "vm2_vm1_closeup_microwave_arrowmask.jpg");
        masked(knob, "vm2_vm1_closeup_microwave_knobmask.jpg");
        screen.alpha = 0.4;
        showOven();
        for (Image* part : {&knobShadow, &knob, &knobHighlight}) part->show(gameData.microwaveKnobFitted);

        hotspot("oven", {220, 320}, {1100, 726}).onTap([this] { tapOven(); });
        hotspot("panel", {920, 320}, {300, 726}).onTap([this] { tapPanel(); });
    }

private:
    static constexpr Vec2 frozenAt{395, 322};
    static constexpr Vec2 freeAt{395, 430};
    static constexpr double freeTilt = -35;
    /// How far below the scene's centre the arrow's window lies, while it is held in the ice and once it is free.
    static constexpr double frozenDepth = 200;
    static constexpr double freeDepth = 500;

    [[nodiscard]] MicrowaveOven oven() const { return MicrowaveOven::of(gameData); }

    /// What the oven holds stands in it with the door open, or behind the glass of the shut door, lit.
    void showOven() {
        const MicrowaveOven now = oven();
        doorOpen.show(now.doorOpen);
        window.show(!now.doorOpen);
        litWindow.show(now.lit());
        contents.moveInto(now.doorOpen ? inOven : behindGlass);
        iceBackdrop.show(now.iceIn && !now.melted);
        ice.show(now.iceIn && !now.melted);
        frozenArrow.show(now.iceIn && !now.melted);
        puddle.show(now.melted);
        arrow.show(now.melted && !now.arrowTaken);
        if (now.melted) setFree();
    }

    void setFree() {
        arrow.position = freeAt;
        arrow.rotation = freeTilt;
        arrowWindow.mask.position.y = sceneCentre.y + freeDepth;
    }

    void tapOven() {
        switch (oven().tap()) {
        case MicrowaveOven::Tap::openDoor:
            remember(gameData.microwaveDoorOpen);
            playSFX("vm2_vm1_sfx_open_microwave");
            showOven();
            return;
        case MicrowaveOven::Tap::putIceIn:
            useItem(invBlockOfIce, Text::microwaveEmpty, [this] {
                playSFX("vm2_vm1_sfx_place_ice");
                useUp(invBlockOfIce, gameData.iceInMicrowave);
                showOven();
            });
            return;
        case MicrowaveOven::Tap::shutDoor:
            playSFX("vm2_vm1_sfx_close_microwave");
            remember(gameData.microwaveDoorOpen, false);
            showOven();
            return;
        case MicrowaveOven::Tap::takeArrow:
            if (takeItem(gameData.marbleArrowTaken, invMarbleArrow, Text::marbleArrowTaken)) arrow.hide();
            return;
        case MicrowaveOven::Tap::nothing: return;
        }
    }

    void tapPanel() {
        if (!gameData.microwaveKnobFitted) {
            useItem(invMicrowaveKnob, Text::microwaveKnobMissing, [this] { fitKnob(); });
        } else if (!gameData.iceInMicrowave) {
            popText(Text::microwaveEmpty);
        } else if (!gameData.iceMelted) {
            run();
        }
    }

    void fitKnob() {
        useUp(invMicrowaveKnob, Hint::fitMicrowaveKnob, gameData.microwaveKnobFitted);
        playSFX("vm2_vm1_sfx_place_knob");
        for (Image* part : {&knobShadow, &knob, &knobHighlight}) part->show();
    }

    /// The door is shut if it stood open, the dial is wound round, and as it ticks back the ice slumps and runs off
    /// the arrow, which drops free into the puddle.
    void run() {
        holdBusyFor(4000ms);
        if (gameData.microwaveDoorOpen) playSFX("vm2_vm1_sfx_close_microwave");
        playSFX("vm2_vm1_sfx_run_microwave");
        gameData.microwaveDoorOpen = false;
        remember(gameData.iceMelted);
        markHintDone(Hint::meltIce);

        doorOpen.hide();
        window.show();
        litWindow.show();
        contents.moveInto(behindGlass);
        for (Image* dial : {&knobShadow, &knob}) animate(*dial, 1000ms).rotateTo(180);
        after(1000ms, [this] { melt(); });
    }

    void melt() {
        arrow.show();
        puddle.setScale(0.5);
        ice.filter = Filter::wobble(10);
        for (Image* dial : {&knobShadow, &knob}) animate(*dial, 2600ms).rotateTo(0);
        animate(frozenArrow, 1000ms).fadeTo(0);
        animate(iceBackdrop, 1000ms).fadeTo(0);
        animate(ice, 3000ms).to(ice.mask.position.y, 350).ease(Ease::inQuad);
        animate(puddle, 3000ms).fadeTo(1).scaleTo(1).ease(Ease::outQuad);
        animate(arrowWindow, 2000ms).after(100ms).to(arrowWindow.mask.position.y, sceneCentre.y + freeDepth);
        animate(ice, 1000ms).after(600ms).yTo(364).scaleTo(0.5);
        animate(arrow, 200ms).after(1400ms).rotateTo(-5);
        animate(arrow, 1000ms).after(1600ms).yTo(freeAt.y).rotateTo(freeTilt).ease(Ease::outBounce);
        animate(ice, 400ms).after(1700ms).fadeTo(0);
        after(3000ms, [this] { ice.filter = {}; });
    }

    static Group& lowered(Group& group, double depth) {
        group.mask.position.y += depth;
        return group;
    }

    Image& doorOpen = overlay("vm2_vm1_closeup_microwave_dooropen.jpg", {264, 320});
    Group& inOven = addGroup();
    /// With the door shut, what is inside shows only through its glass, behind the mesh.
    Group& window = maskedGroup("vm2_vm1_closeup_microwave_windowgroupmask.jpg");
    Image& litWindow = overlay(window, "vm2_vm1_closeup_microwave_doorclosedlighton.jpg", {361, 301});
    Group& behindGlass = window.addGroup();
    Image& screen = overlay(window, "vm2_vm1_closeup_microwave_screen.jpg", sceneCentre, true);
    Group& contents = behindGlass.addGroup();
    Image& iceBackdrop = overlay(contents, "vm2_vm1_closeup_microwave_icebg.jpg", {387, 324});
    Image& puddle = overlay(contents, "vm2_vm1_closeup_microwave_puddle.jpg", {389, 445});
    Image& ice = overlay(contents, "vm2_vm1_closeup_microwave_ice.jpg", {398, 324});
    /// The arrow shows only where the ice has run off it.
    Group& arrowWindow = lowered(maskedGroup(contents, "vm2_vm1_closeup_microwave_arrowgroupmask.jpg"), frozenDepth);
    Image& arrow = overlay(arrowWindow, "vm2_vm1_closeup_microwave_arrow.jpg", frozenAt);
    Image& frozenArrow = overlay(contents, "vm2_vm1_closeup_microwave_frozenarrow.png", frozenAt);
    Image& knobShadow = overlay("vm2_vm1_closeup_microwave_knobshadow.png", {864, 183});
    Image& knob = overlay("vm2_vm1_closeup_microwave_knob.jpg", {857, 173});
    Image& knobHighlight = overlay("vm2_vm1_closeup_microwave_knobhl.png", {861, 177});
};

} // namespace

std::unique_ptr<Scene> makeMicrowave(Game& game) { return std::make_unique<Microwave>(game); }

} // namespace vellmoor
