/*
 * Covers the game room: its hat, slot machine, lamps and pool table, and the close-ups they open.
 * Most tests set story flags, enter the room, let it settle, tap something and then check either
 * the scene reached or the pictures in the drawn frame. The room's look depends on the power phase
 * as well as on progress, so several tests go through both. Two plain tests check the slot
 * machine's reel and lamp figures without a game, and the last one builds the scenes from baked
 * assets.
 */
#include "AtticPlayer.hpp"
#include "hud/Game.hpp"
#include "scenes/attic/SlotMachine.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace vellmoor {
namespace {

class GameRoom : public Attic {
protected:
    /// Whether the frame on the screen shows a picture whose name holds this.
    bool shows(std::string_view picture) {
        // Reads the names from the frame as drawn, so a picture that exists but is not drawn
        // counts as absent. The match is on part of the name: "bucket1" is enough to find a longer
        // name that holds it.
        const std::vector<std::string> names = FakePlatform::picturesIn(player.game().engine.stage.frame());
        return std::ranges::any_of(
            names, [picture](const std::string& name) { return name.find(picture) != std::string::npos; });
    }

    /// Lets time pass until taps are free again, and says how long that took.
    Duration timeLocked() {
        // Moves in steps of 100ms, so the answer is that coarse, and it is zero when nothing is
        // locked. The 60 second limit makes a lock that never lifts end as a long answer and not
        // as a hang.
        const Duration start = player.game().engine.clock.elapsed();
        while (player.game().engine.busy && player.game().engine.clock.elapsed() - start < 60s) player.wait(100ms);
        return player.game().engine.clock.elapsed() - start;
    }

    // Adds the item, saves the inventory and then refreshes the HUD, so that the item can be
    // selected afterwards like one picked up in play.
    void give(Item item) {
        player.arrange([item](Game& game) {
            game.saved.inv.add(item);
            game.saved.saveInventory();
            game.hud.setInventoryItems();
        });
    }
};

class GameRoomBaked : public AtticBaked {};

TEST(SlotMachineReels, EveryReelRestsWhereTheStripRepeatsAndTheLastStopsLast) {
    // A run from the top to the bottom leaves the strip looking as it began, so each run joins the next unseen.
    EXPECT_DOUBLE_EQ(SlotReels::bottom - SlotReels::top, SlotReels::period);
    // The reels start on three different pictures of the strip, and all come to rest on the same one.
    for (std::size_t reel = 1; reel < SlotReels::reels.size(); ++reel)
        EXPECT_NE(std::fmod(SlotReels::reels[reel].start.y - SlotReels::reels[0].start.y, SlotReels::period), 0);
    // The order matters to the player: the reels settle first, second, third, and the third sets
    // the length of the spin at 4833ms.
    const auto& [first, second, third] = SlotReels::reels;
    EXPECT_LT(SlotReels::stopsAt(first), SlotReels::stopsAt(second));
    EXPECT_LT(SlotReels::stopsAt(second), SlotReels::stopsAt(third));
    EXPECT_EQ(SlotReels::stopsAt(third), 4833ms);
}

TEST(SlotMachineLamps, EachCoinLightsItsOwnFive) {
    for (int lamp = 1; lamp <= SlotLamps::count; ++lamp) {
        SCOPED_TRACE(lamp);
        EXPECT_FALSE(SlotLamps::litBy(0, lamp));
        // The first coin lights lamps 1 to 5. The second starts at lamp 6 and leaves the first
        // five lit, so with two coins lamp 3 and lamp 6 are both on.
        EXPECT_EQ(SlotLamps::litBy(1, lamp), lamp <= 5);
        EXPECT_TRUE(SlotLamps::litBy(2, lamp));
    }
    EXPECT_EQ(SlotLamps::firstOf(1), 1);
    EXPECT_EQ(SlotLamps::firstOf(2), 6);
}

TEST_F(GameRoom, TheHatOpensTheViewThatItsTrickHasComeTo) {
    // The flags already raised on entering, and the scene that a tap on the hat must lead to.
    // "vm2_gameroom" as the target means that the tap opens nothing.
    struct Stage {
        Flags flags;
        const char* opens;
    };
    const Stage stages[] = {
        {{}, "vm2_closeup_hat1"},
        // The wand cannot have been used with the handkerchief still in; the handkerchief decides.
        {{&GameData::hatWandUsed}, "vm2_closeup_hat1"},
        {{&GameData::hatHandkerchiefPulled, &GameData::gameRoomHandkerchiefTaken}, "vm2_closeup_hat1"},
        {{&GameData::hatHandkerchiefPulled, &GameData::gameRoomHandkerchiefTaken, &GameData::hatWandUsed},
         "vm2_closeup_hat2"},
        {{&GameData::hatHandkerchiefPulled, &GameData::gameRoomHandkerchiefTaken, &GameData::hatWandUsed,
          &GameData::hatStarPuzzleSolved, &GameData::hatBunnyAppeared},
         "vm2_closeup_hat1"},
        {{&GameData::hatHandkerchiefPulled, &GameData::gameRoomHandkerchiefTaken, &GameData::hatWandUsed,
          &GameData::hatStarPuzzleSolved, &GameData::hatBunnyAppeared, &GameData::bunnyScrewdriverTaken},
         "vm2_gameroom"},
    };
    // The path goes to the first view, to the second once the wand is used, back to the first when
    // the bunny appears, and nowhere once the screwdriver is taken.
    for (std::size_t stage = 0; stage < std::size(stages); ++stage) {
        SCOPED_TRACE(stage);
        story() = {};
        // Flags holds pointers to members of GameData, so each entry is applied to the story
        // object here.
        for (bool GameData::*flag : stages[stage].flags) story().*flag = true;
        player.enter("vm2_gameroom");
        player.settle();
        player.tap("hat");
        EXPECT_EQ(scene(), stages[stage].opens);
    }
}

TEST_F(GameRoom, TheHandkerchiefCoversTheHatButItsTopAndRightEdgesUntilItIsTakenThenTheHatAnswersAtOnce) {
    // Pulled but not yet taken: the one state in which the handkerchief lies over the hat in the
    // room.
    story().hatHandkerchiefPulled = true;
    player.enter("vm2_gameroom");
    player.settle();
    // Along the hat's top and right edges the hat still answers.
    for (const Vec2 edge : {Vec2{860, 110}, Vec2{955, 250}}) {
        player.tap(edge);
        EXPECT_EQ(scene(), "vm2_closeup_hat1");
        player.enter("vm2_gameroom");
        player.settle();
    }
    player.tap(Vec2{860, 250});
    EXPECT_TRUE(story().gameRoomHandkerchiefTaken);
    EXPECT_EQ(scene(), "vm2_gameroom");
    EXPECT_FALSE(shows("vm2_gameroom_handkerchief"));
    // The same point as the tap before, with no new entry in between: the hat must answer in the
    // room as it stands.
    player.tap(Vec2{860, 250});
    EXPECT_EQ(scene(), "vm2_closeup_hat1");
}

TEST_F(GameRoom, TheSlotMachineOpensItsHeadUntilThePayoutThenItsTrayUntilTheBucketIsTaken) {
    // Paid out, bucket taken, and the scene a tap opens. Once both are true the machine opens
    // nothing and the player stays in the room.
    const std::tuple<bool, bool, const char*> stages[] = {
        {false, false, "vm2_closeup_slotmachine_top"},
        {true, false, "vm2_closeup_slotmachine_bottom"},
        {true, true, "vm2_gameroom"},
    };
    for (const auto& [paidOut, bucketTaken, opens] : stages) {
        SCOPED_TRACE(opens);
        story() = {};
        // Both coins are in at every stage, so only the payout and the bucket decide where the tap
        // leads.
        story().slotMachineCoins = 2;
        story().slotMachinePaidOut = paidOut;
        story().coinBucketTaken = bucketTaken;
        player.enter("vm2_gameroom");
        player.settle();
        player.tap("slotMachine");
        EXPECT_EQ(scene(), opens);
    }
}

TEST_F(GameRoom, TheLampsAndReelsShowInBothLightsAndTheBucketOnlyUnderTheLamps) {
    // One state of the room and the pictures it must show. A null lights or bucket means that
    // neither of the two numbered pictures may be drawn.
    struct Case {
        int phase;
        int coins;
        bool paidOut;
        bool bucketTaken;
        const char* lights;
        const char* bucket;
    };
    // With one coin under the lamps, lights1 and bucket1 show. After the payout the lights go out
    // and bucket2 takes over until it is taken. In phase 2 the lights still follow the coins, but
    // no bucket is drawn.
    for (const Case& state : {
             Case{1, 0, false, false, nullptr, "bucket1"},
             Case{1, 1, false, false, "lights1", "bucket1"},
             Case{1, 2, false, false, "lights2", "bucket1"},
             Case{1, 2, true, false, nullptr, "bucket2"},
             Case{1, 2, true, true, nullptr, nullptr},
             Case{2, 1, false, false, "lights1", nullptr},
             Case{2, 2, false, false, "lights2", nullptr},
             Case{2, 2, true, false, nullptr, nullptr},
         }) {
        SCOPED_TRACE(fmt::format("phase {}, {} coins, paid out {}", state.phase, state.coins, state.paidOut));
        story() = {};
        story().housePowerPhase = state.phase;
        story().slotMachineCoins = state.coins;
        story().slotMachinePaidOut = state.paidOut;
        story().coinBucketTaken = state.bucketTaken;
        player.enter("vm2_gameroom");
        player.settle();
        // Both names are checked each time, so a picture left over from another state fails as
        // surely as a missing one. The null test must come first, because a string_view cannot be
        // made from a null pointer.
        for (const char* lights : {"lights1", "lights2"})
            EXPECT_EQ(shows(fmt::format("vm2_gameroom_{}", lights)),
                      state.lights && std::string_view(state.lights) == lights)
                << lights;
        for (const char* bucket : {"bucket1", "bucket2"})
            EXPECT_EQ(shows(fmt::format("vm2_gameroom_{}", bucket)),
                      state.bucket && std::string_view(state.bucket) == bucket)
                << bucket;
        // Once they have paid out, the reels keep the winning line in either light.
        EXPECT_EQ(shows("vm2_gameroom_reels"), state.paidOut);
    }
}

TEST_F(GameRoom, RackedInTheDarkTheBallsAreRackedButNeitherLooseNorRackedShowBeforeOrAfterTheRoomIsBuiltAgain) {
    // Phase 2 is the dark room, where the story flag changes but no balls may be drawn.
    story().housePowerPhase = 2;
    give(invBilliardRack);
    player.enter("vm2_gameroom");
    player.settle();
    player.select(invBilliardRack);
    player.tap("poolTable");
    EXPECT_TRUE(story().billiardBallsRacked);
    // The first round looks at the room in which the balls were just racked, the second at the
    // room built again after a visit elsewhere. The two take different paths to the same picture,
    // so both are checked.
    for (const int visit : {1, 2}) {
        SCOPED_TRACE(visit);
        EXPECT_FALSE(shows("vm2_gameroom_billiardballs"));
        EXPECT_FALSE(shows("vm2_gameroom_rackedballs"));
        player.enter("vm2_closeup_ballreturn");
        player.enter("vm2_gameroom");
        player.settle();
    }
    // Under the lamps the racked balls are there.
    story().housePowerPhase = 1;
    // The new phase is set while the old room still stands, so the player goes out and in again to
    // have it built under the lamps.
    player.enter("vm2_closeup_ballreturn");
    player.enter("vm2_gameroom");
    EXPECT_TRUE(shows("vm2_gameroom_rackedballs"));
    EXPECT_FALSE(shows("vm2_gameroom_billiardballs"));
}

TEST_F(GameRoom, TheLampsChaseOnlyWhileTheHeadIsShownWithBothCoinsIn) {
    story().slotMachineCoins = 2;
    player.enter("vm2_gameroom");
    player.settle();
    player.tap("slotMachine");
    player.wait(3s);
    EXPECT_TRUE(player.heard("vm2_sfx_slot_lights"));
    // Going back must stop the chase along with the view: three more seconds in the room may not
    // sound the lights again.
    player.tap("back");
    EXPECT_EQ(scene(), "vm2_gameroom");
    player.wait(3s);
    EXPECT_FALSE(player.heard("vm2_sfx_slot_lights"));
}

TEST_F(GameRoom, TheCoinsPourOnceAndThenLieInTheBucketUntilItIsTaken) {
    story().slotMachineCoins = 2;
    player.enter("vm2_gameroom");
    player.enter("vm2_closeup_slotmachine_bottom");
    // Set on entering and not when the coins have landed, so the payout is kept even if the player
    // leaves early.
    EXPECT_TRUE(story().slotMachinePaidOut);
    // Taps stay locked while the coins pour. The exact length is left open; only a pour of more
    // than two seconds is asked for.
    EXPECT_GT(timeLocked(), 2s);
    EXPECT_TRUE(shows("risingcoins"));
    EXPECT_TRUE(shows("finalcoin"));

    // Come back, and the heap is there at once, with nothing to wait for.
    player.tap("back");
    player.settle();
    player.tap("slotMachine");
    player.wait(1s);
    EXPECT_EQ(scene(), "vm2_closeup_slotmachine_bottom");
    EXPECT_TRUE(shows("risingcoins"));
    // Free after a second, against the more than two seconds of the first visit, which shows that
    // the pour was not played again.
    EXPECT_FALSE(player.game().engine.busy);
    EXPECT_FALSE(shows("bottom_empty"));
    player.tap("bucket");
    EXPECT_TRUE(story().coinBucketTaken);
    // The empty tray replaces the full one in the same view, without a new entry.
    EXPECT_TRUE(shows("bottom_empty"));
}

TEST_F(GameRoomBaked, EverySceneBuildsInEveryStateLitAndDarkWithNothingMissing) {
    // Unlike a list of separate states, these groups add up: stage 2 raises started and halfWay,
    // and stage 3 raises all three.
    const Flags started{&GameData::billiardBallsRacked, &GameData::hatHandkerchiefPulled};
    const Flags halfWay{&GameData::handDrillTaken, &GameData::rackedBallsViewed,   &GameData::gameRoomHandkerchiefTaken,
                        &GameData::hatWandUsed,    &GameData::hatStarPuzzleSolved, &GameData::hatBunnyAppeared};
    const Flags done{&GameData::slotMachinePaidOut, &GameData::bunnyScrewdriverTaken};
    for (const int phase : {1, 2}) {
        for (const int stage : {0, 1, 2, 3}) {
            GameData state;
            state.housePowerPhase = phase;
            // Coins follow the stage but stop at two: stages 0, 1, 2 and 3 give 0, 1, 2 and 2.
            state.slotMachineCoins = std::min(stage, 2);
            if (stage >= 1) raise(state, {&started});
            if (stage >= 2) raise(state, {&halfWay});
            if (stage == 3) raise(state, {&done});
            // Paid out with the bucket still there, and then taken.
            for (const bool bucketTaken : {false, true}) {
                // The bucket can only be taken after the payout, which stage 3 brings. That makes
                // five rounds in each phase: one for each of stages 0 to 2, and two for stage 3.
                if (bucketTaken && stage < 3) continue;
                state.coinBucketTaken = bucketTaken;
                visit(state,
                      {"vm2_gameroom", "vm2_closeup_ballreturn", "vm2_closeup_billiardballs",
                       "vm2_closeup_slotmachine_top", "vm2_closeup_slotmachine_bottom"},
                      7s, fmt::format("at stage {} in phase {}, bucket taken {}", stage, phase, bucketTaken));
            }
        }
    }
}

} // namespace
} // namespace vellmoor
