/*
 * Builds Screen objects from made-up devices and checks the values derived from them: HUD picture
 * and multiplier, then scene scale and offset.
 */
#include "runtime/Screen.hpp"

#include <gtest/gtest.h>

namespace vellmoor {
namespace {

// The step lies just past 1248: that width still gets @2x, 1249 gets @3x. An inset of 1 lowers ios
// to @3x but leaves android at @4x.
TEST(Screen, TheHudScaleFollowsTheLongSide) {
    const struct {
        Device device;
        std::string pen;
        double multiplier;
    } cases[] = {
        {{.size = {720, 480}}, "pen.png", 1},
        {{.size = {1248, 720}}, "pen@2x.png", 2},
        {{.size = {1249, 720}}, "pen@3x.png", 2.3},
        {{.size = {1920, 1080}, .platformName = "ios"}, "pen@4x.png", 4},
        {{.size = {1920, 1080}, .insets = {.left = 1}, .platformName = "ios"}, "pen@3x.png", 3},
        {{.size = {1920, 1080}, .insets = {.left = 1}, .platformName = "android"}, "pen@4x.png", 4},
    };
    for (const auto& [device, pen, multiplier] : cases) {
        EXPECT_EQ(Screen(device).hudPicture("pen"), pen);
        EXPECT_EQ(Screen(device).retinaMultiplier, multiplier) << pen;
    }
}

// At scale 2 the scene covers 1920 by 1280, and the spare is halved: (2400 - 1920) / 2 = 240
// across, (1440 - 1280) / 2 = 80 down.
TEST(Screen, TheSceneAreaIsWholeAndCentred) {
    const Screen wide({.size = {2400, 1280}});
    EXPECT_EQ(wide.sceneScale, 2);
    EXPECT_EQ(wide.sceneOffset, Vec2(240, 0));
    EXPECT_EQ(wide.yShift, 0);

    const Screen tall({.size = {1920, 1440}});
    EXPECT_EQ(tall.sceneOffset, Vec2(0, 80));
    EXPECT_EQ(tall.yShift, 42);
}

} // namespace
} // namespace vellmoor
