/*
 * Pins down the order in which the engine's clock runs callbacks, and what happens when timers and
 * animations are cancelled, overlap or lose their owner. The tests advance time in fixed steps of
 * a sixtieth of a second and compare a log of callbacks, the values of animated objects and the
 * number of holds on the busy lock. The last test checks the easing curves by themselves.
 */
#include "engine/EngineFixture.hpp"

namespace vellmoor {
namespace {

using ClockTest = EngineFixture;

TEST_F(ClockTest, AStepRunsInputThenCompletionsThenTimersThenFrames) {
    root.hotspot("all", {}, {100, 100}).onTap(says("tap"));
    director.after(1000ms, says("timer1"));
    // A delay of 200 ms and a run of 800 ms end at 1000 ms, the same step as both timers. It is
    // created between them but its completion must come before either.
    director.animate(root, 800ms).after(200ms).then(says("completion"));
    director.after(1000ms, says("timer2"));
    for (int step = 0; step < 59; ++step) engine.step();
    EXPECT_EQ(log, "");

    // Added only now, or it would have filled the log during the first 59 steps.
    director.eachFrame(says("frame"));
    engine.press({});
    engine.step();
    EXPECT_EQ(log, "tap completion timer1 timer2 frame ");
}

TEST_F(ClockTest, EachCallbackKnowsWhatCalledIt) {
    using enum Clock::Cause;
    std::vector<Clock::Cause> causes;
    const auto note = [&] { causes.push_back(engine.clock.cause()); };
    root.hotspot("all", {}, {100, 100}).onTap([&] {
        note();
        director.after(0ms, note); // Started in a tap, it still runs as a timer.
    });
    director.animate(root, 0ms).then(note);
    // A callback cancelled before the step never runs, so `frame` appears once in the result.
    director.eachFrame(note).cancel();
    const Timer everyFrame = director.eachFrame(note);
    engine.press({});
    engine.lift({});
    engine.step();
    everyFrame.cancel();
    engine.step();
    note();
    // The first step gives touch, completion and frame, the second gives the timer started by the
    // tap, and the call outside any step gives none.
    EXPECT_EQ(causes, (std::vector{touch, completion, frame, timer, none}));
}

TEST_F(ClockTest, OnlyACallbackWithALastCallMayHoldTheLock) {
    // These three could go on for ever, so a hold taken by them would never be released.
    EXPECT_THROW(director.every(1s, [] {}).holdingBusy(), std::logic_error);
    EXPECT_THROW(director.eachFrame([] {}).holdingBusy(), std::logic_error);
    EXPECT_THROW(director.onMouseMove([](Vec2) {}).holdingBusy(), std::logic_error);
    EXPECT_FALSE(engine.busy);

    const auto countHolds = [&] { log += std::to_string(engine.busy.count()) + ' '; };
    director.every(100ms, countHolds, 3).holdingBusy();
    director.holdBusyFor(500ms);
    run(300ms);
    // The repeating timer and `holdBusyFor` make two holds. The timer lets go before its third and
    // last call, which therefore counts one.
    EXPECT_EQ(log, "2 2 1 ");
    run(200ms);
    EXPECT_FALSE(engine.busy);
}

TEST_F(ClockTest, CallbacksMayStartAndCancelTimers) {
    Timer self, victim;
    self = director.every(0ms, [&] {
        // `victim` is due in the same step but must not run once cancelled, and the timer started
        // here has to wait for the next step even with no delay.
        self.cancel();
        victim.cancel();
        director.after(0ms, says("deferred"));
        log += "first ";
    });
    victim = director.after(0ms, says("victim"));
    engine.step();
    EXPECT_EQ(log, "first ");
    run(1s);
    EXPECT_EQ(log, "first deferred ");
}

TEST_F(ClockTest, ARepeatingTimerDoesNotDrift) {
    int count = 0;
    director.every(70ms, [&] { ++count; });
    director.every(10ms, says("x"), 3);
    run(70s);
    // A step is about 16.7 ms, so 70 ms falls between steps. Counting each interval from the step
    // that ran the last call would stretch it to five steps, 83.3 ms, and give only 840 calls.
    EXPECT_EQ(count, 1000);
    EXPECT_EQ(log, "x x x ");
}

TEST_F(ClockTest, WhatADirectorOrAnObjectOwnsEndsWithItAndFreesTheLock) {
    auto scene = std::make_unique<Director>(engine);
    scene->after(10ms, says("timer")).holdingBusy();
    scene->eachFrame(says("frame"));
    scene->animate(root, 10ms).fadeTo(0).holdingBusy().then(says("scene's"));
    Group& doomed = root.addGroup();
    director.animate(doomed.addGroup(), 10ms).fadeTo(0).holdingBusy().then(says("object's"));
    // The scene's timer and animation hold one each and the object's animation the third; the
    // frame callback holds none.
    EXPECT_EQ(engine.busy.count(), 3);

    scene.reset();
    // Removing the group also ends the animation of its child, although `director` lives on.
    doomed.remove();
    EXPECT_FALSE(engine.busy);
    run(1s);
    EXPECT_EQ(log, "");
    EXPECT_EQ(root.alpha, 1);
}

TEST_F(ClockTest, ADelayedAnimationStartsFromWhatItFindsThen) {
    Group& node = root.addGroup();
    director.animate(node, 1000ms).xTo(200).rotateBy(720).after(500ms);
    run(400ms);
    node.position.x = 100;
    node.rotation = 10;
    run(600ms);
    // The start is read when the delay ends at 500 ms, so x goes from 100 to 200 and is halfway at
    // 1000 ms. Rotation likewise adds 720 to the 10 found then.
    EXPECT_DOUBLE_EQ(node.position.x, 150);
    node.position.x = -1; // A direct write cancels nothing.
    run(500ms);
    EXPECT_EQ(node.position.x, 200);
    EXPECT_EQ(node.rotation, 730);
}

TEST_F(ClockTest, TwoAnimationsOfOnePropertyBothCompleteAndTheLaterWritesLast) {
    Group& node = root.addGroup();
    // Logs -7 and not 100, because both animations write their last value before either completion
    // runs.
    director.animate(node, 1000ms).xTo(100).then([&] { log += std::to_string(static_cast<int>(node.position.x)); });
    director.animate(node, 1000ms).xTo(-7).then(says("!"));
    run(1s);
    EXPECT_EQ(log, "-7! ");
}

TEST_F(ClockTest, CancellingLeavesTheValueAndCompletesNothing) {
    Group& first = root.addGroup();
    Group& second = root.addGroup();
    const Timer handle = director.animate(first, 1000ms).fadeTo(0).then(says("first"));
    director.animate(second, 1000ms).scaleTo({-1, 1}).then(says("second"));
    run(500ms);
    handle.cancel();
    director.cancelAnimationsOf(second);
    run(1s);
    // The values stay where they were after half the time: alpha between 1 and 0, and the scale's
    // x between 1 and -1.
    EXPECT_EQ(first.alpha, 0.5);
    EXPECT_EQ(second.scale, Vec2(0, 1));
    EXPECT_EQ(log, "");
}

TEST_F(ClockTest, TheLockIsFreeByTheTimeTheCompletionRuns) {
    director.animate(root, 100ms).holdingBusy().then([&] { log = engine.busy ? "held" : "free"; });
    run(100ms);
    EXPECT_EQ(log, "free");
}

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutAJump) {
    using enum Ease;
    for (const Ease ease : {linear, inQuad, outQuad, inOutQuad, outElastic, inOutElastic, inBounce, outBounce}) {
        double last = 0, highest = 0;
        for (int i = 0; i <= 1000; ++i) {
            const double value = eased(ease, i / 1000.0);
            // Neighbouring samples are a thousandth apart, so a difference above 0.02 counts as a
            // jump. `last` begins at 0, which also ties the curve's start to zero.
            ASSERT_NEAR(value, last, 0.02) << static_cast<int>(ease) << " at " << i;
            highest = std::max(highest, last = value);
        }
        EXPECT_EQ(last, 1);
        // Only the two elastic curves may overshoot their goal, and they must.
        EXPECT_EQ(highest > 1.01, ease == outElastic || ease == inOutElastic) << static_cast<int>(ease);
    }
}

} // namespace
} // namespace vellmoor
