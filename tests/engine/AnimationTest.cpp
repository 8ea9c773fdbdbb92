/*
 * Runs animations on a test engine and checks values halfway and at the end. Time moves only
 * through `run` and `engine.step`, and callbacks made with `says` write to a log that shows when
 * they ran.
 */
#include "engine/EngineFixture.hpp"

namespace vellmoor {
namespace {

using AnimationTest = EngineFixture;

TEST_F(AnimationTest, MovesEveryKindOfPropertyAndEndsOnItsGoal) {
    Image& image = root.addImage("any.png", {}, {100, 50});
    image.setMask("any.jpg");
    image.filter = Filter::swirl(0);
    director.animate(image, 1000ms)
        .to(image.size, {200, 150})
        .to(image.tint, {0, 0.5, 0.25})
        .to(image.corners, {.topLeft = {10, -10}, .bottomRight = {-4, 2}})
        .to(image.mask.position, {40, 0})
        .to(image.mask.scale, {-1, 3})
        .to(image.mask.rotation, -90)
        .to(image.filter.amount, 1)
        .ease(Ease::inOutQuad);
    run(500ms);
    // `inOutQuad` is exactly 0.5 at half time, so each value is midway: the width goes from 100 to
    // 200 and stands at 150, and the mask's scale goes from 1 to -1 and stands at 0.
    EXPECT_EQ(image.size, Vec2(150, 100));
    EXPECT_EQ(image.tint, (Color{0.5, 0.75, 0.625}));
    EXPECT_EQ(image.corners, (Corners{.topLeft = {5, -5}, .bottomRight = {-2, 1}}));
    EXPECT_EQ(image.mask.scale, Vec2(0, 2));
    EXPECT_EQ(image.filter.amount, 0.5);

    run(500ms);
    EXPECT_EQ(image.size, Vec2(200, 150));
    EXPECT_EQ(image.tint, (Color{0, 0.5, 0.25}));
    EXPECT_EQ(image.corners, (Corners{.topLeft = {10, -10}, .bottomRight = {-4, 2}}));
    EXPECT_EQ(image.mask.position, Vec2(40, 0));
    EXPECT_EQ(image.mask.scale, Vec2(-1, 3));
    EXPECT_EQ(image.mask.rotation, -90);
    EXPECT_EQ(image.filter.amount, 1);
}

TEST_F(AnimationTest, OneThatChangesNothingStillTakesItsTime) {
    // Both goals equal the present values, but the completion must still wait the full 500 ms.
    director.animate(root, 500ms).fadeTo(1).xTo(0).then(says("done"));
    run(480ms); // 29 steps of 30.
    EXPECT_EQ(log, "");
    engine.step();
    EXPECT_EQ(log, "done ");
}

TEST_F(AnimationTest, AMovedObjectKeepsItsPlaceInItsGroupAndItsAnimation) {
    Group& from = root.addGroup({100, 0});
    Group& into = root.addGroup({0, 100});
    Group& node = from.addGroup({10, 10});
    director.animate(node, 1000ms).xTo(30).then(says("arrived"));
    run(500ms);
    node.moveInto(into);
    // Half of the way from 10 to 30 is 20. The position is kept as it was relative to the group,
    // so on the stage the node jumps from (120, 10) to (20, 110).
    EXPECT_EQ(node.position, Vec2(20, 10));
    EXPECT_EQ(node.toStage(), Vec2(20, 110));
    run(500ms);
    EXPECT_EQ(node.position, Vec2(30, 10));
    EXPECT_EQ(log, "arrived ");
}

} // namespace
} // namespace vellmoor
