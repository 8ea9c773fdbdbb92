/*
 * Presses the two sides of a bird lock in different orders and checks what each press does. The
 * lock keeps its state in variables outside itself, so the tests can set or read them between
 * presses.
 */
#include "scenes/ground/BirdLock.hpp"

#include <gtest/gtest.h>

namespace vellmoor {
namespace {

using Side = BirdLock::Side;
using Press = BirdLock::Press;

struct Slots {
    int firstSide = 0;
    bool leftOpen = false;
    bool rightOpen = false;
    bool broken = false;
    // The lock works on the four fields above, not on copies, so they are declared before it and
    // have to live as long as it does.
    BirdLock lock{firstSide, leftOpen, rightOpen, broken};
};

TEST(BirdLock, OnlyTheSidePressedFirstSingsAndTheOtherBreaksOnce) {
    Slots slots;
    EXPECT_EQ(slots.lock.press(Side::left), Press::sing);
    // 0 stands for no press yet, 1 for right and 2 for left.
    EXPECT_EQ(slots.firstSide, 2);
    EXPECT_TRUE(slots.leftOpen);
    EXPECT_EQ(slots.lock.press(Side::left), Press::blink);
    EXPECT_EQ(slots.lock.press(Side::right), Press::breakBird);
    // There is one broken flag for both sides; the broken side is the one that was not pressed
    // first.
    EXPECT_TRUE(slots.lock.isBroken(Side::right));
    EXPECT_FALSE(slots.lock.isBroken(Side::left));
    EXPECT_EQ(slots.lock.press(Side::right), Press::jangle);
    EXPECT_FALSE(slots.rightOpen);
    EXPECT_EQ(slots.firstSide, 2);
}

// Opened by the recorder before any press, the side pressed first has nothing left to sing for.
TEST(BirdLock, AfterTheRecorderTheFirstPressOnlyBlinks) {
    Slots slots;
    slots.leftOpen = slots.rightOpen = true;
    EXPECT_EQ(slots.lock.press(Side::right), Press::blink);
    EXPECT_EQ(slots.firstSide, 1);
    EXPECT_EQ(slots.lock.press(Side::left), Press::breakBird);
    EXPECT_TRUE(slots.lock.isBroken(Side::left));
}

} // namespace
} // namespace vellmoor
