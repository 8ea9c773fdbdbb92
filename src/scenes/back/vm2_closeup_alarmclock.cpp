/*
 * Plays a scene without any input, as a chain of steps: the hands let go, the clock ticks,
 * trembles, spins and bursts, and a white flash leads out to the front yard. Each step starts its
 * animations side by side and books the next one from the longest of them. Each also holds `busy`
 * up to that point, so a new step has to do both, or the chain breaks. All of it takes about eight
 * seconds.
 */
#include "scenes/back/BackSounds.hpp"
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// Grandpa sets the alarm clock into his timer. It ticks, trembles, spins and bursts, and takes the fuse with it.
class AlarmClock : public CloseUp {
public:
    explicit AlarmClock(Game& game) : CloseUp(game, "vm2_closeup_alarmclock_bg.jpg") {
        hear(labHum, 0.3); // The lab's level.
        arms.setMask("vm2_closeup_alarmclock_armsgroupmask.jpg", sceneCentre);
        leftHand.rotation = -40;
        spring.anchor = {0.2, 0.2};
        spring.scale = {0.7, 0.5};
        spring.setMask("vm2_closeup_alarmclock_springmask.jpg");
        face.setMask("vm2_closeup_alarmclock_facemask.jpg");
        // The clock's hands turn about points near their ends, not their middles.
        minuteHand.anchor = {0.9, 0.65};
        minuteHand.setMask("vm2_closeup_alarmclock_minutehandmask.jpg");
        hourHand.anchor = {0.17, 0.82};
        hourHand.setMask("vm2_closeup_alarmclock_hourhandmask.jpg");
        flash.hide();
        after(2000ms, [this] { letGo(); }).holdingBusy();
    }

private:
    void letGo() {
        playSFX("vm2_sfx_place_clock");
        withdraw(leftHand, {405, 600}, -60);
        withdraw(rightHand, {1161, 600}, 20);
        after(800ms, [this] { tick(); }).holdingBusy();
    }

    void withdraw(Image& hand, Vec2 to, double angle) {
        animate(hand, 800ms).moveTo(to).rotateTo(angle).ease(Ease::inOutQuad);
        // Fades in the second half of the way, so the hand is gone as it stops.
        animate(hand, 400ms).fadeTo(0).after(400ms);
    }

    void tick() {
        // Five ticks of 6 bring the minute hand from 0 to 30, the last one ending at 1600ms, just
        // as the trembling begins.
        for (const Duration at : {0ms, 300ms, 700ms, 1100ms, 1500ms}) animate(minuteHand, 100ms).rotateBy(6).after(at);
        after(1600ms, [this] { tremble(); }).holdingBusy();
    }

    void tremble() {
        jerk(hourHand, {2, -2, 2, -2, 2, -2, 2, -2});
        // These angles swing about the 30 that the ticks have reached, and the hour hand's about
        // 0. Nine jerks take 450ms and the hour hand's eight only 400ms, so the minute hand's time
        // is the one to wait for.
        const Duration time = jerk(minuteHand, {32, 28, 34, 27, 32, 27, 32, 27, 32});
        after(time, [this] { spin(); }).holdingBusy();
    }

    /// Turns a hand to each angle in quick succession, and tells how long that will take.
    Duration jerk(Image& hand, std::initializer_list<double> angles) {
        Duration time{};
        for (const double angle : angles) {
            // Each turn waits for those before it: the third starts at 100ms. An empty list gives
            // a time of 0.
            animate(hand, 50ms).rotateTo(angle).after(time);
            time += 50ms;
        }
        return time;
    }

    void spin() {
        // From 32 back to -720 is a little over two turns. Both hands take equally long, so one
        // callback serves for both and both end upright.
        animate(minuteHand, 1300ms).rotateTo(-720);
        animate(hourHand, 1300ms).rotateTo(720).holdingBusy().then([this] { burst(); });
    }

    void burst() {
        highlight.hide();
        animate(glow, 1500ms).fadeTo(1);
        // The face and both hands are the dial's children, so they are flung out with it.
        animate(dial, 1500ms).moveTo({800, 540}).rotateTo(40).ease(Ease::outElastic);
        animate(spring, 1500ms).scaleTo(1).ease(Ease::outElastic).holdingBusy().then([this] { blowFuse(); });
    }

    void blowFuse() {
        animate(flash, 100ms).fadeTo(1).after(200ms);
        // The flash is full at 300ms and stays until 600ms, so the white fade out of the scene
        // begins on a white screen.
        after(600ms, [this] { leave(vm2_frontyard2, fadeToColor(white)); }).holdingBusy();
    }

    Group& arms = addGroup();
    Image& leftHand = arms.addImage("vm2_closeup_centrifuge_lefthand.png", {445, 620});
    Image& rightHand = arms.addImage("vm2_closeup_centrifuge_righthand.png", {1061, 580});
    Image& glow = overlay("vm2_closeup_alarmclock_glow.jpg", {303, 343});
    Image& spring = addImage("vm2_closeup_alarmclock_spring.jpg", {690, 380});
    Group& dial = addGroup({674, 388});
    Image& face = dial.addImage("vm2_closeup_alarmclock_face.jpg");
    Image& minuteHand = dial.addImage("vm2_closeup_alarmclock_minutehand.jpg", {4, 0});
    Image& hourHand = dial.addImage("vm2_closeup_alarmclock_hourhand.jpg", {4, 0});
    Image& highlight = addImage("vm2_closeup_alarmclock_hl.png", {669, 359});
    // Added last and as large as the scene, so that it covers all the rest.
    Rectangle& flash = addRectangle(sceneCentre, sceneArtSize, white);
};

} // namespace

std::unique_ptr<Scene> makeAlarmClock(Game& game) { return std::make_unique<AlarmClock>(game); }

} // namespace vellmoor
