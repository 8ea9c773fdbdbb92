/*
 * Plays the hint guide through its waits between one step and the next. Hints are marked done by
 * script, the guide is opened or closed, and the engine is stepped until the saved countdown
 * reaches a chosen value. That countdown lives in the saved game, so it runs on with the guide
 * closed and survives a relaunch.
 */
#include "satchel/SatchelFixture.hpp"

namespace vellmoor {
namespace {

class HintGuide : public SatchelFixture {
protected:
    void open() {
        openTool("hint");
        player.wait(1100ms);
    }
    void close() { play("tap close\n settle"); }
    bool tells(int row) { return labelSaying(game().texts()[Hint{row}]) != nullptr; }
    bool asksToWait(const std::string& time) { return labelSaying("\nNext hint available in " + time) != nullptr; }
    Duration timeLeft() { return game().saved.hintTimeRemaining; }
    // Returns only once the countdown has come down to this, so a wait must be running.
    void waitUntilLeft(Duration time) {
        while (timeLeft() > time) game().engine.step();
    }
};

TEST_F(HintGuide, MakesThePlayerWaitForTheNextStepEvenAcrossARestart) {
    open();
    EXPECT_TRUE(tells(1));
    EXPECT_EQ(timeLeft(), 598s);
    close();
    open();
    EXPECT_TRUE(tells(1));
    EXPECT_LT(timeLeft(), 596s);
    close();

    play("set hint 1 done");
    waitUntilLeft(300s);
    play("launch\n enter vm2_foyer\n settle");
    open();
    // Continues from the 300s left before the relaunch, less the few seconds spent getting back
    // in.
    EXPECT_NEAR(timeLeft() / 1s, 295, 5);
    for (const auto& [left, shown] : {std::pair{61s, "1:01"}, {60s, "1:00"}, {9s, "0:09"}}) {
        waitUntilLeft(left);
        EXPECT_TRUE(asksToWait(shown)) << shown;
    }

    waitUntilLeft(0s);
    player.wait(200ms);
    EXPECT_TRUE(tells(2));
    player.wait(1000ms);
    EXPECT_EQ(timeLeft(), 599s);
}

// Closing just as the wait reaches zero must not skip the next one, or the following hint would be
// free.
TEST_F(HintGuide, StartsTheNextWaitEvenIfClosedAsTheLastRunsOut) {
    open();
    close();
    play("set hint 1 done");
    open();
    waitUntilLeft(0s);
    play("tap close\n wait 1200");
    EXPECT_EQ(timeLeft(), 599s);
}

TEST_F(HintGuide, AsksNoWaitOfAPlayerWhoHasNotJustReadAHint) {
    play("set hint 1 done\n set hint 2 done");
    open();
    EXPECT_TRUE(tells(3));
    EXPECT_FALSE(canTap("showSolution"));
}

} // namespace
} // namespace vellmoor
