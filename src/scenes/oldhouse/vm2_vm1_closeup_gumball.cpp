#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The penny gumball machine in the parlour, green with corrosion. Its slide goes half way and springs back; oiled, it
/// goes all the way once and a gumball drops into the tray.
class Gumball : public CloseUp {
public:
    explicit Gumball(Game& game) : CloseUp(game, "vm2_vm1_closeup_gumball_bg.jpg") {
        streak.anchor = {1, 0.5};
        streak.scale = {0.1, 0.5};
        slideBottom.scale.x = -1;
        trigger.anchor = {0, 0.1};
        oilcan.hide();

        hotspot("tray", {480, 510}, {160, 200}).onTap([this] {
            if (gameData.gumballDispensed && takeItem(gameData.gumballTaken, invGumball, Text::gumballTaken))
                gumball.hide();
        });
        hotspot("machine", {480, 270}, {500, 260}).onTap([this] {
            if (!gameData.gumballMachineOiled)
                useItem(
                    invOilcanFilledWithOil, [this] { stick(); }, [this] { oil(); });
            else if (!gameData.gumballDispensed) dispense();
        });
    }

private:
    struct SlidePlace {
        Vec2 top;
        Vec2 bottom;
        double bottomTurn; ///< The bottom's x-scale: it is seen from one side at rest and from the other at the end.
        Vec2 shadow;
    };
    static constexpr SlidePlace rest{{288, 194}, {308, 238}, -1, {310, 254}};
    static constexpr SlidePlace farEnd{{690, 194}, {660, 238}, 1, {660, 254}};
    /// On its way along the track, the slide rides a little lower.
    static constexpr SlidePlace along(double x) { return {{x, 198}, {x, 242}, 0.85, {x, 258}}; }

    static constexpr Vec2 ballInside{500, 360};
    static constexpr Vec2 ballInTray{500, 550};

    [[nodiscard]] bool ballInTrayNow() const { return gameData.gumballDispensed && !gameData.gumballTaken; }

    /// The three pieces of the slide go together; the last of them is returned.
    Animation push(const SlidePlace& to, Duration time, Duration delay, Ease curve) {
        animate(slideTop, time).moveTo(to.top).after(delay).ease(curve);
        animate(slideShadow, time).moveTo(to.shadow).after(delay).ease(curve);
        return animate(slideBottom, time)
            .moveTo(to.bottom)
            .to(slideBottom.scale.x, to.bottomTurn)
            .after(delay)
            .ease(curve);
    }

    /// Half way, and it springs back.
    void stick() {
        playSFX("vm2_vm1_sfx_wind_gumball_machine");
        push(along(460), 800ms, 0ms, Ease::inQuad);
        push(rest, 800ms, 800ms, Ease::outQuad).holdingBusy().then([this] { popText(Text::gumballSlideStuck); });
    }

    /// The oilcan runs a bead of oil along the track from right to left, and the green goes from the brass.
    void oil() {
        useUp(invOilcanFilledWithOil, Hint::oilGumballMachine, gameData.gumballMachineOiled);
        playSFX("vm2_vm1_sfx_oil_gumball_machine");
        holdBusyFor(2800ms);
        animate(oilcan, 200ms).fadeTo(1);
        animate(oilcan, 600ms).rotateTo(30).moveTo({380, 295});
        animate(oilcan, 1400ms).moveTo({220, 298}).after(800ms).ease(Ease::inOutQuad);
        animate(trigger, 200ms).rotateTo(30).after(800ms).ease(Ease::inQuad);
        animate(streak, 100ms).fadeTo(1).after(800ms);
        animate(streak, 1400ms).to(streak.scale.x, 1).after(800ms).ease(Ease::inOutQuad);
        animate(trigger, 200ms).rotateTo(0).after(2400ms).ease(Ease::outQuad);
        animate(oilcan, 400ms).fadeTo(0).after(2400ms);
        animate(streak, 400ms).fadeTo(0).after(2400ms);
        animate(cleaned, 400ms).fadeTo(1).after(2400ms);
    }

    /// All the way across and back, and the gumball drops down the chute into the tray.
    void dispense() {
        remember(gameData.gumballDispensed);
        playSFX("vm2_vm1_sfx_gumball_machine_success");
        holdBusyFor(2900ms);
        gumball.position = ballInside;
        gumball.show();
        push(along(480), 800ms, 0ms, Ease::inQuad);
        push(farEnd, 600ms, 800ms, Ease::outQuad);
        push(along(480), 800ms, 1500ms, Ease::inQuad);
        animate(gumball, 1000ms).moveTo(ballInTray).after(1500ms).ease(Ease::outBounce);
        push(rest, 600ms, 2300ms, Ease::outQuad);
    }

    Image& cleaned = overlay("vm2_vm1_closeup_gumball_nocorrosion.jpg", {558, 242}, gameData.gumballMachineOiled);
    Image& streak = overlay("vm2_vm1_closeup_gumball_bead.png", {640, 242});
    Image& slideShadow = overlay("vm2_vm1_closeup_gumball_slidershadow.png", rest.shadow, true);
    Image& slideBottom = overlay("vm2_vm1_closeup_gumball_sliderbottom.png", rest.bottom, true);
    Image& slideTop = masked(overlay("vm2_vm1_closeup_gumball_slidertop.jpg", rest.top, true),
                             "vm2_vm1_closeup_gumball_slidertopmask.jpg");
    /// Inside the machine the gumball is out of sight until it comes out of the chute.
    Image& gumball =
        masked(overlay(maskedGroup("vm2_vm1_closeup_gumball_ballgroupmask.jpg"), "vm2_vm1_closeup_gumball_ball.jpg",
                       ballInTrayNow() ? ballInTray : ballInside, ballInTrayNow()),
               "vm2_vm1_closeup_gumball_ballmask.jpg");
    Group& oilcan = [this]() -> Group& {
        Group& held = addGroup({480, 320});
        overlay(held, "vm2_vm1_closeup_gumball_oilcan.png", {}, true);
        return held;
    }();
    Image& trigger = masked(overlay(oilcan, "vm2_vm1_closeup_gumball_trigger.jpg", {-105, -130}, true),
                            "vm2_vm1_closeup_gumball_triggermask.jpg");
};

} // namespace

std::unique_ptr<Scene> makeGumball(Game& game) { return std::make_unique<Gumball>(game); }

} // namespace vellmoor
