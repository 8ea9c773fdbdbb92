/*
 * Plays the train room through its hotspots and checks where each leads, what is heard, and how
 * the door, hatch, laser, crossing and train depend on each other. The tests set the story first,
 * then enter the room and let time pass, since the shows run on the game's clock. Waits add up
 * from the entry or from the pull, so changing one shifts every later check in that test. The
 * train's place is learnt by tapping it, which can leave the room.
 */
#include "scenes/attic/AtticPlayer.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace vellmoor {
namespace {

class TrainRoom : public Attic {
protected:
    // Without an argument the fixture runs with no baked assets; TrainRoomBaked hands over its
    // own.
    explicit TrainRoom(Headless* baked = nullptr) : Attic(baked) {}

    /// The laser running up the shaft, with the door and the hatch as given.
    void laserWith(bool doorRaised, bool hatchRaised) {
        // Writes the story only, so it must come before the room is entered for the room to be
        // built with it.
        story().laserStarterPowered = true;
        story().attic2DoorRaised = doorRaised;
        story().attic2HatchRaised = hatchRaised;
    }

    /// Where the train is, as the room tells its close-up when the train is tapped.
    double trainX() {
        // The tap also opens the train's close-up while the key is still in the train, so ask
        // last, or enter the room again afterwards. If the tap is not answered, the value is
        // whatever the story held before.
        player.tap("train");
        return story().toyTrainXAtCloseUp;
    }
};

// BakedAssets stands first because bases are constructed in the order they are listed: disk has to
// exist before its address goes to TrainRoom.
class TrainRoomBaked : BakedAssets, public TrainRoom {
protected:
    TrainRoomBaked() : TrainRoom(&disk) {}
};

TEST_F(TrainRoom, EachHotspotLeadsWhereTheRoomIsOpenAndSaysWhyWhereItIsShut) {
    struct Case {
        const char* spot;
        bool doorRaised;
        bool dumbwaiterFree;
        const char* leadsTo;
        std::optional<Text> text;
    };
    // An empty text means that nothing may be said. The freed dumbwaiter behind a raised hatch is
    // the one case that neither leads on nor explains itself.
    for (const auto& [spot, doorRaised, dumbwaiterFree, leadsTo, text] : {
             Case{"door", true, false, "vm2_attic1", {}},
             Case{"door", false, false, "vm2_attic2", Text::dropDoorShut},
             // The hatch is up exactly while the door is down.
             Case{"hatch", true, false, "vm2_attic2", Text::dropDoorShut},
             Case{"hatch", false, false, "vm2_closeup_dumbwaiter_attic", {}},
             Case{"hatch", false, true, "vm2_attic2", {}},
             Case{"glassCutter", true, false, "vm2_closeup_glasscutter", {}},
             Case{"crossing", true, false, "vm2_attic2", Text::railroadCrossing},
         }) {
        SCOPED_TRACE(fmt::format("{} with the door {}", spot, doorRaised ? "up" : "down"));
        // The launch comes before the flags, so each case starts in a newly launched game and is
        // then given its own story.
        player.launch();
        story().attic2DoorRaised = doorRaised;
        story().attic2HatchRaised = !doorRaised;
        story().dumbwaiterUnjammed = dumbwaiterFree;
        player.enter("vm2_attic2");
        player.settle();
        player.tap(spot);
        EXPECT_EQ(scene(), leadsTo);
        EXPECT_EQ(player.game().hud.lastText(), text);
    }
}

TEST_F(TrainRoom, TheCabinetOpensTheFirstTrayNotYetSolvedAndNothingOnceTheWandIsOut) {
    for (int solved = 0; solved <= 6; ++solved) {
        SCOPED_TRACE(fmt::format("{} trays solved", solved));
        player.launch();
        // No more than five trays are marked, at indexes 0 to 4. With five solved the cabinet
        // opens tray 6; for the last round the wand being taken stands for the sixth, and the
        // cabinet opens nothing.
        for (int tray = 0; tray < std::min(solved, 5); ++tray) story().matchTraySolved.at(tray) = true;
        story().magicWandTaken = solved == 6;
        player.enter("vm2_attic2");
        player.settle();
        player.tap("trays");
        EXPECT_EQ(scene(), solved == 6 ? "vm2_attic2" : fmt::format("vm2_closeup_matchtwo_tray{}", solved + 1));
    }
}

TEST_F(TrainRoom, ThePullLightsTheCrossingOnlyOnceTheBeamHasCrossedTheRoom) {
    // With the door up and the hatch down the crossing is dark. The pull swaps the two, which lets
    // the beam light it.
    laserWith(true, false);
    player.enter("vm2_attic2");
    player.settle();
    player.tap("pullHandle");
    // The handle reaches the bottom at 600 ms; the beam fades in from 1350 ms, and the crossing follows it.
    player.wait(1300ms);
    EXPECT_TRUE(player.heard("vm2_sfx_pull_attic2_doors"));
    EXPECT_FALSE(player.heard("vm2_sfx_laser"));
    EXPECT_FALSE(player.heard("vm2_sfx_railroad_crossing"));
    // Brings the time since the pull from 1300 ms to 1450 ms, so the two groups of checks lie on
    // either side of the beam's start at 1350 ms.
    player.wait(150ms);
    EXPECT_TRUE(player.heard("vm2_sfx_laser"));
    EXPECT_TRUE(player.heard("vm2_sfx_railroad_crossing"));
}

TEST_F(TrainRoom, WithTheLaserOffThePullMovesOnlyTheDoorAndTheHatch) {
    // The laser flag keeps its default here, and the door starts raised, so one pull must leave
    // the door down and the hatch up.
    player.enter("vm2_attic2");
    player.settle();
    player.tap("pullHandle");
    player.settle();
    EXPECT_FALSE(story().attic2DoorRaised);
    EXPECT_TRUE(story().attic2HatchRaised);
    EXPECT_FALSE(player.heard("vm2_sfx_laser"));
    EXPECT_FALSE(player.heard("vm2_sfx_railroad_crossing"));
}

TEST_F(TrainRoom, ATrainOnItsRunHeedsTheCrossingOnlyAtTheEndOfItsRunAndWait) {
    laserWith(true, false);
    player.enter("vm2_attic2");
    // The first run has begun as the room came in; the crossing lights under way.
    player.wait(1000ms);
    player.tap("pullHandle");
    player.wait(2500ms);
    // The tap on the train needs the room, so there is no point in going on from another scene.
    ASSERT_EQ(scene(), "vm2_attic2");
    // It is 3.5 s since the room was entered, well inside the run. The train is already beyond the
    // crossing at 400 although the crossing has lit, so it did not stop for it.
    EXPECT_GT(trainX(), 480);

    // The run and its wait end 8 s after it began; then it comes from the near tunnel and stops at the crossing.
    laserWith(true, false);
    // The tap above led to the close-up and the pull moved the door and hatch, so both are put
    // back and a new run begins with this entry. The waits below add up to 10.5 s, which is 2.5 s
    // after the first run and its wait have ended.
    player.enter("vm2_attic2");
    player.wait(1000ms);
    player.tap("pullHandle");
    player.wait(9500ms);
    EXPECT_EQ(trainX(), 400);
}

TEST_F(TrainRoom, AHeldTrainRollsOnAsSoonAsTheCrossingGoesDark) {
    // Door down and hatch up: the crossing is lit from the start and holds the train.
    laserWith(false, true);
    player.enter("vm2_attic2");
    player.settle();
    EXPECT_TRUE(player.heard("vm2_sfx_railroad_crossing"));
    player.tap("pullHandle");
    // The beam goes at 1350 ms and the crossing with it at 1400 ms; within a fifth of a second the train is off.
    player.wait(1380ms);
    EXPECT_FALSE(player.heard("vm2_sfx_train"));
    // Now 1630 ms after the pull, just past the 1400 ms at which the crossing goes dark plus the
    // fifth of a second the train may take to notice. At 1380 ms it had to be silent still.
    player.wait(250ms);
    EXPECT_TRUE(player.heard("vm2_sfx_train"));
    player.settle();
    EXPECT_GT(trainX(), 480);
}

TEST_F(TrainRoom, InTheDarkTheTrainStandsStillAndSilentButTheCrossingStillLights) {
    story().housePowerPhase = 2;
    laserWith(false, true);
    player.enter("vm2_attic2");
    player.wait(10s);
    EXPECT_TRUE(player.heard("vm2_sfx_railroad_crossing"));
    EXPECT_FALSE(player.heard("vm2_sfx_train"));
    EXPECT_FALSE(player.heard("vm2_sfx_train_stop"));
    // Ten seconds would have been enough for a run and its wait, yet the train has not moved. This
    // call also taps the train, and the scene checked next is the result of that tap, so the order
    // matters.
    EXPECT_EQ(trainX(), 315);
    EXPECT_EQ(scene(), "vm2_closeup_train");
}

TEST_F(TrainRoom, OnceTheKeyIsOutTheTrainNoLongerOpensItsCloseUp) {
    story().fishFoodKeyTaken = true;
    // A marker value: if the tap still reported the train's place, it would be overwritten.
    story().toyTrainXAtCloseUp = 12;
    player.enter("vm2_attic2");
    player.settle();
    player.tap("train");
    EXPECT_EQ(scene(), "vm2_attic2");
    EXPECT_EQ(story().toyTrainXAtCloseUp, 12);
}

TEST_F(TrainRoom, WithTheTrophyInPlaceThePullMovesTheDoorAloneAndTurnsTheBeamThroughIt) {
    laserWith(false, true);
    story().dumbwaiterUnjammed = true;
    story().trophyInDumbwaiter = true;
    player.enter("vm2_attic2");
    player.settle();
    EXPECT_FALSE(player.heard("vm2_sfx_railroad_crossing"));
    // The door starts down, so three pulls raise it, lower it and raise it again, while the hatch
    // has to stay up throughout.
    for (const bool doorRaised : {true, false, true}) {
        player.tap("pullHandle");
        // Checked before settling, as the story changes with the tap itself and not at the end of
        // the show. The settling below then lets one pull finish before the next.
        EXPECT_EQ(story().attic2DoorRaised, doorRaised);
        EXPECT_TRUE(story().attic2HatchRaised);
        EXPECT_TRUE(player.game().saved.removedHints.isDone(Hint::reflectLaser));
        player.settle();
        EXPECT_FALSE(player.heard("vm2_sfx_railroad_crossing"));
    }
}

TEST_F(TrainRoomBaked, EveryStateOfTheDoorsTheLaserAndTheTrophyBuildsLitAndDarkWithNothingMissing) {
    struct Stage {
        const char* name;
        bool laser, doorRaised, hatchRaised, dumbwaiterFree, trophy, keyTaken, cutterTaken;
    };
    for (const int phase : {1, 2}) {
        for (const auto& stage : {
                 // The values follow the order of the fields in Stage: the first true of a new
                 // game is doorRaised.
                 Stage{"a new game", false, true, false, false, false, false, false},
                 Stage{"pulled with the laser off", false, false, true, false, false, false, false},
                 Stage{"the laser on, the door up", true, true, false, false, false, false, false},
                 Stage{"the crossing lit", true, false, true, false, false, false, true},
                 Stage{"the key taken", true, false, true, true, false, true, true},
                 Stage{"the trophy placed, the door down", true, false, true, true, true, true, true},
                 Stage{"the trophy placed, the door up", true, true, true, true, true, true, true},
             }) {
            SCOPED_TRACE(fmt::format("{} in phase {}", stage.name, phase));
            GameData state;
            state.housePowerPhase = phase;
            state.laserStarterPowered = stage.laser;
            state.attic2DoorRaised = stage.doorRaised;
            state.attic2HatchRaised = stage.hatchRaised;
            state.dumbwaiterUnjammed = stage.dumbwaiterFree;
            state.trophyInDumbwaiter = stage.trophy;
            state.fishFoodKeyTaken = stage.keyTaken;
            state.glassCutterTaken = stage.cutterTaken;
            // Nine seconds outlast the 8 s of a train's run and wait, so what follows the first
            // run is asked for too.
            visit(state, {"vm2_attic2", "vm2_closeup_glasscutter"}, 9s,
                  fmt::format("{} in phase {}", stage.name, phase));
            // And each pull from there, with all that it shows.
            story() = state;
            EXPECT_NO_THROW({
                player.enter("vm2_attic2");
                player.settle();
                player.tap("pullHandle");
                player.wait(4s);
            });
        }
    }
}

} // namespace
} // namespace vellmoor
