/*
 * Sends presses, moves and lifts to the engine and checks which nodes hear them and in what order.
 * Listeners write to the fixture's log, and what a listener returns decides whether the touch goes
 * on to others. The engine has to step before the log is read. Hit areas are asked of the stage
 * directly, without a touch.
 */
#include "engine/EngineFixture.hpp"

namespace vellmoor {
namespace {

struct TouchTest : EngineFixture {
    /// Logs its name and the phase's initial.
    void listen(Node& node, const std::string& name, bool claims) {
        node.onTouch([this, name, claims](const Touch& touch) {
            log += name + (touch.began() ? ":b " : touch.moved() ? ":m " : ":e ");
            return claims;
        });
    }
    bool hits(Vec2 point) { return !engine.stage.listenersAt(point).empty(); }
};

TEST_F(TouchTest, GoesFromTheTopDownAndUpToGroupsUntilClaimed) {
    listen(root.hotspot("", {}, {50, 50}), "buried", false);
    // Lies above the buried node because it was added later, and ends the touch's way down.
    listen(root.hotspot("", {}, {50, 50}), "claimer", true);
    Group& group = root.addGroup();
    listen(group, "group", false);
    listen(group.hotspot("", {}, {50, 50}), "child", false);
    root.addRectangle({}, {50, 50}); // Has no listener, so does not block.
    engine.press({});
    engine.step();
    EXPECT_EQ(log, "child:b group:b claimer:b ");
}

TEST_F(TouchTest, FollowsTheFingerUnlessSomethingHasTheFocus) {
    Node& left = root.hotspot("", {0, 0}, {50, 50});
    listen(left, "left", true);
    listen(root.hotspot("", {100, 0}, {50, 50}), "right", true);
    engine.move({0, 0}); // No button is down.
    engine.press({0, 0});
    engine.press({100, 0}); // A second pointer.
    engine.move({100, 0});
    engine.step();
    // With the focus, the left node gets the lift at (100, 0) although it lies elsewhere and has
    // changed its parent. That lift ends the focus, so the next press goes by position again.
    left.takeFocus();
    left.moveInto(root.addGroup());
    engine.lift({100, 0});
    engine.press({100, 0});
    engine.step();
    EXPECT_EQ(log, "left:b right:m left:e right:b ");
}

TEST_F(TouchTest, FocusMayBeReleasedInTheMiddleOfATouch) {
    Node& holder = root.hotspot("", {0, 0}, {50, 50});
    holder.onTouch([&](const Touch& touch) {
        log += touch.began() ? "holder:b " : "holder:m ";
        if (touch.began()) holder.takeFocus();
        else holder.releaseFocus();
        return true;
    });
    listen(root.hotspot("", {100, 0}, {50, 50}), "right", true);
    engine.press({0, 0});
    // The first move reaches the holder by its focus, which it then gives up; the second goes by
    // position.
    engine.move({100, 0});
    engine.move({100, 0});
    engine.lift({100, 0});
    engine.step();
    EXPECT_EQ(log, "holder:b holder:m right:m right:e ");
}

TEST_F(TouchTest, TheHitAreaIsTheWholeShapeUnderEveryTransform) {
    Group& group = root.addGroup({100, 100});
    group.rotation = 90;
    group.scale = {-2, 2};
    Image& image = group.addImage("any.png", {}, {40, 10});
    image.anchor = {0, 0.5};
    image.setMask("far away.jpg", {999, 999});
    image.onTap(says("tap"));
    // The image, 40 by 10, is doubled, mirrored and turned clockwise about (100, 100), so it
    // covers x 90 to 110 and y 20 to 100. The distant mask does not count.
    EXPECT_TRUE(hits({100, 25}));
    EXPECT_FALSE(hits({100, 110}));
    EXPECT_FALSE(hits({130, 25}));
    // Shifts the local corner (40, -5) to (40, -25), which is (150, 20) on the stage.
    image.corners.topRight = {0, -20};
    EXPECT_TRUE(hits({130, 25}));

    image.hide();
    EXPECT_FALSE(hits({100, 25}));
    image.hitTestable = true;
    EXPECT_TRUE(hits({100, 25}));

    root.roundHotspot("", {500, 500}, 10).onTap(says("tap"));
    EXPECT_TRUE(hits({509, 500}));
    // About 12.7 from the centre, so within the square around the circle but beyond its radius of
    // 10.
    EXPECT_FALSE(hits({509, 509}));
}

TEST_F(TouchTest, AHandlerMayDestroyItselfAndWhatLiesBeneath) {
    Group& group = root.addGroup();
    group.hotspot("", {}, {50, 50}).onTap(says("beneath"));
    group.hotspot("", {}, {50, 50}).passesTouch().onTap([&] {
        // Removes the node whose handler is running. The handler must live on to write the log,
        // and the node beneath must stay silent although the touch is passed on.
        group.remove();
        log += "top";
    });
    engine.press({});
    engine.step();
    EXPECT_EQ(log, "top");
}

TEST_F(TouchTest, ATapActsOnceAndNotWhileBusy) {
    root.hotspot("", {}, {50, 50}).onTap(says("tap"));
    for (const bool locked : {true, false}) {
        // Held until the round ends, so the step is covered too; an empty Hold locks nothing.
        const Hold hold = locked ? engine.busy.hold() : Hold();
        engine.press({});
        engine.move({1, 1});
        engine.lift({});
        engine.step();
    }
    EXPECT_EQ(log, "tap ");
}

} // namespace
} // namespace vellmoor
