#include "scenes/upper/PullStringSwing.hpp"

#include <gtest/gtest.h>

namespace vellmoor {
namespace {

/// Steps a new swing on until the fan has turned by about this much, in degrees.
PullStringSwing turnedBy(double degrees) {
    PullStringSwing swing;
    const double perFrame = PullStringSwing::anglePerFrame * PullStringSwing::angleFactor * 180 / std::numbers::pi;
    for (int frame = 0; frame < static_cast<int>(std::lround(degrees / perFrame)); ++frame) swing.step();
    return swing;
}

TEST(PullStringSwing, HangsOutToTheRightAndLeansOutAtRest) {
    const PullStringSwing::Pose pose = PullStringSwing{}.pose();
    EXPECT_DOUBLE_EQ(pose.centre.x, 585);
    EXPECT_DOUBLE_EQ(pose.centre.y, 95);
    EXPECT_DOUBLE_EQ(pose.hook.x, 555);
    EXPECT_DOUBLE_EQ(pose.hook.y, 60);
    EXPECT_NEAR(pose.rotation, -40.6, 0.05);
}

TEST(PullStringSwing, MovesOnFromTheFirstFrame) {
    PullStringSwing swing;
    const PullStringSwing::Pose pose = swing.step();
    EXPECT_NEAR(pose.centre.x, 588.42, 0.01);
    EXPECT_NEAR(pose.centre.y, 96.25, 0.01);
    EXPECT_NEAR(pose.rotation, -41.59, 0.01);
}

TEST(PullStringSwing, GoesRoundInPerspectiveOnceInAboutNinetySevenFrames) {
    // In front it hangs lower and larger; behind, higher and smaller; at the far side it leans the other way.
    struct Quarter {
        double degrees;
        Vec2 centre;
        double rotation;
    };
    for (const auto& [degrees, centre, rotation] : {
             Quarter{90, {435, 125}, 0},
             Quarter{180, {285, 95}, 40.6},
             Quarter{270, {435, 81.36}, 0},
         }) {
        SCOPED_TRACE(degrees);
        const PullStringSwing::Pose pose = turnedBy(degrees).pose();
        // A frame's turn off the quarter moves the string by at most about ten units.
        EXPECT_NEAR(pose.centre.x, centre.x, 10);
        EXPECT_NEAR(pose.centre.y, centre.y, 2);
        EXPECT_NEAR(pose.rotation, rotation, 4);
    }
    const PullStringSwing round = turnedBy(360);
    EXPECT_NEAR(round.pose().centre.x, 585, 2);
}

} // namespace
} // namespace vellmoor
