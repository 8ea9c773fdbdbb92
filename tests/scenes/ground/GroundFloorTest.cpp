/*
 * Plays the ground floor room by room and checks which scene each tap leads to, what is heard and
 * what is saved, with the power on and off. Story flags are set directly before a scene is
 * entered, as much of what a room shows is decided on the way in. They stay set for the next visit
 * in the same test, so later steps often build on earlier ones. The last test builds the area's
 * scenes in twelve story states on baked assets.
 */
#include "scenes/ground/GroundScenes.hpp"
#include "support/AreaPlayer.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace vellmoor {
namespace {

/// The ground floor by itself, with empty scenes wherever it leads into the rest of the house.
class GroundFloor : public AreaPlayer {
protected:
    // The kitchen and the left drum panel are in this list too, yet tests below find their real
    // contents. A scene from addGroundScenes therefore has to win over the empty one of the same
    // name.
    explicit GroundFloor(Headless* baked = nullptr)
        : AreaPlayer(addGroundScenes,
                     {SceneId::tolk,
                      SceneId::vm2_frontofhouse,
                      SceneId::vm2_landing,
                      SceneId::vm2_livingroom,
                      SceneId::vm2_diningroom,
                      SceneId::vm2_backhallway,
                      SceneId::vm2_doorbell,
                      SceneId::mainmenu,
                      SceneId::vm2_library,
                      SceneId::vm2_turningroom,
                      SceneId::vm2_patio,
                      SceneId::vm2_basement1,
                      SceneId::vm2_closeup_mancala,
                      SceneId::vm2_basement2,
                      SceneId::vm2_closeup_exquisitecorpse1,
                      SceneId::vm2_closeup_exquisitecorpse2,
                      SceneId::vm2_closeup_washingmachine,
                      SceneId::vm2_closeup_washingmachinecontrols,
                      SceneId::vm2_backyard,
                      SceneId::vm2_kitchen},
                     baked) {}
};

// BakedAssets stands first because bases are built in the order listed, and FrontGrounds'
// counterpart here takes the address of disk while it is being built.
class GroundFloorBaked : BakedAssets, public GroundFloor {
protected:
    GroundFloorBaked() : GroundFloor(&disk) {}
};

TEST_F(GroundFloor, EachWayOutOfTheHallLeadsOnWithItsOwnSound) {
    struct Way {
        const char* spot;
        const char* leadsTo;
        bool stairs;
    };
    // Both flights lead to the landing with the stair sound; the four ways on the level must be
    // without it.
    for (const auto& [spot, leadsTo, stairs] : {
             Way{"stairs", "vm2_landing", true},
             Way{"upperStairs", "vm2_landing", true},
             Way{"livingRoom", "vm2_livingroom", false},
             Way{"diningRoom", "vm2_diningroom", false},
             Way{"backHallway", "vm2_backhallway", false},
             Way{"wayBack", "vm2_frontofhouse", false},
         }) {
        SCOPED_TRACE(spot);
        player.enter("vm2_foyer");
        player.settle();
        EXPECT_EQ(static_cast<int>(player.game().saved.userSettings.currentMapLocation), 32);
        player.tap(spot);
        EXPECT_EQ(scene(), leadsTo);
        EXPECT_EQ(player.heard("vm2_sfx_stairs1"), stairs);
    }
}

TEST_F(GroundFloor, ARobotLeftBlinkingIsSilentOnceTheHallIsLeft) {
    story().alarmClockGivenToGrandpa = true;
    player.enter("vm2_foyer");
    player.wait(3s);
    // The robot has to be heard first, or the silence afterwards would prove nothing.
    ASSERT_TRUE(player.heard("vm2_sfx_robot_blink"));
    player.tap("menu");
    // Five seconds are longer than the three in which the blink was first heard, so a timer that
    // outlived the hall would give itself away.
    player.wait(5s);
    EXPECT_FALSE(player.heard("vm2_sfx_robot_blink"));
}

TEST_F(GroundFloor, ACloseUpTakesItsDarkPicturesInThePowerCutAndARoomNamedForItsLightKeepsItsOwn) {
    struct Case {
        const char* scene;
        int power;
        const char* shown;
        const char* notShown;
    };
    // The names are fragments of picture names. In the first row ".dark." rules out every dark
    // picture, while in the second the full name of the lit one is ruled out, which is not
    // contained in "vm2_closeup_phone_bg.dark.jpg".
    for (const auto& [name, power, shown, notShown] : {
             Case{"vm2_closeup_phone", 1, "vm2_closeup_phone_bg.jpg", ".dark."},
             Case{"vm2_closeup_phone", 2, "vm2_closeup_phone_bg.dark.jpg", "vm2_closeup_phone_bg.jpg"},
             // The drums are laid out by the scene itself, and take the dark too.
             Case{"vm2_closeup_exquisitecorpse1", 2, "_goat1.dark.jpg", "_goat1.jpg"},
             Case{"vm2_basement2", 2, "vm2_basement2_bg2.jpg", "_bg2.dark."},
         }) {
        SCOPED_TRACE(fmt::format("{} in phase {}", name, power));
        // Set before entering, since the pictures are read from the first frame looked at, with no
        // wait in between.
        story().housePowerPhase = power;
        player.enter(name);
        const std::vector<std::string> names = FakePlatform::picturesIn(player.game().engine.stage.frame());
        const auto holds = [&names](std::string_view part) {
            return std::ranges::any_of(names, [part](const std::string& n) { return n.find(part) != n.npos; });
        };
        EXPECT_TRUE(holds(shown));
        EXPECT_FALSE(holds(notShown));
    }
}

TEST_F(GroundFloor, TheLibraryDoorsAreBarredWhileThePowerIsOn) {
    // In phase 1 the tap is met with the laser sound and the player stays in the hallway; in phase
    // 2 it leads into the library without that sound.
    for (const auto& [power, leadsTo] : {std::pair{1, "vm2_backhallway"}, std::pair{2, "vm2_library"}}) {
        story().housePowerPhase = power;
        player.enter("vm2_backhallway");
        player.tap("library");
        EXPECT_EQ(scene(), leadsTo) << "in phase " << power;
        EXPECT_EQ(player.heard("vm2_sfx_touch_laser_doorway"), power == 1);
    }
    // The phase is still 2 from the last pass, so this way out is tried in the dark.
    player.enter("vm2_backhallway");
    player.tap("turningRoom");
    EXPECT_EQ(scene(), "vm2_turningroom");
}

TEST_F(GroundFloor, ANewBurstOfSparksWaitsUntilTheLastSparkHasDied) {
    player.enter("vm2_backhallway");
    player.settle();
    player.tap("library");
    ASSERT_TRUE(player.heard("vm2_sfx_touch_laser_doorway"));

    // Half a second after the first burst its sparks are still alive. The tap must start no second
    // burst, but it is not ignored: the warning text still appears.
    player.wait(500ms);
    player.tap("library");
    EXPECT_FALSE(player.heard("vm2_sfx_touch_laser_doorway"));
    EXPECT_EQ(player.game().hud.lastText(), Text::securityLasers);

    // About a second and a half after the first burst the sparks are gone, and the same tap sets
    // off a new one. The refused tap in between must not have pushed that moment back.
    player.wait(1000ms);
    player.tap("library");
    EXPECT_TRUE(player.heard("vm2_sfx_touch_laser_doorway"));
}

TEST_F(GroundFloor, TheDarkHallwayIsQuietAndLeadsBackToTheFoyer) {
    // The lasers are off in this phase, so their steady hum has to be missing from the moment the
    // hallway is entered.
    story().housePowerPhase = 2;
    player.enter("vm2_backhallway");
    EXPECT_FALSE(player.heard("vm2_sfx_laser_doorway"));
    player.tap("wayBack");
    EXPECT_EQ(scene(), "vm2_foyer");
}

TEST_F(GroundFloor, TheLivingRoomRingsTheDoorbellOnceOnTheWayToTheHall) {
    // The same walk is made three times, and only the story differs between them.
    const auto goIn = [this] {
        player.enter("vm2_livingroom");
        player.settle();
        player.tap("foyer");
        return scene();
    };
    EXPECT_EQ(goIn(), "vm2_foyer");
    // All three tasks are completed at once here. The next walk is diverted to the doorbell and
    // marks the package as delivered, which is why the third goes to the foyer again.
    story().newFuseFitted = story().mailerPosted = story().laserStarterPowered = true;
    EXPECT_EQ(goIn(), "vm2_doorbell");
    EXPECT_TRUE(story().doorbellPackageDelivered);
    EXPECT_EQ(goIn(), "vm2_foyer");
}

TEST_F(GroundFloor, AMancalaSwapIsSavedAtTheTapStoneByStone) {
    player.enter("vm2_closeup_mancala");
    player.tap("stone3");
    player.tap("stone9");
    // Read back from the save file and not from the story in memory, with no settling after the
    // second tap, so a swap saved only once the stones have come to rest would fail. If nothing
    // was written, value() throws.
    const auto saved = GameData::parse(saves.read("gamedata.txt").value());
    // Stone n is kept at index n - 1. Stones 3 and 9 trade places, so index 2 holds 9 and index 8
    // holds 3, while stone 1 stays at 1.
    EXPECT_EQ(saved.mancalaPiecePos[2], 9);
    EXPECT_EQ(saved.mancalaPiecePos[8], 3);
    EXPECT_EQ(saved.mancalaPiecePos[0], 1);
}

TEST_F(GroundFloor, TheCellarRobotIsFoundBeforeTheDoorwayLeadsOnUntilThePowerIsCut) {
    struct Case {
        bool alarmClockGiven;
        bool robotFound;
        const char* firstTapLeadsTo;
    };
    // Only the first row has a robot still in the way: the clock is not yet given and the robot
    // not yet found. In the other two the first tap already goes through.
    for (const auto& [alarmClockGiven, robotFound, firstTapLeadsTo] : {
             Case{false, false, "vm2_basement1"},
             Case{false, true, "vm2_basement2"},
             Case{true, false, "vm2_basement2"},
         }) {
        SCOPED_TRACE(fmt::format("alarm clock given {}, robot found {}", alarmClockGiven, robotFound));
        story().alarmClockGivenToGrandpa = alarmClockGiven;
        story().basementHidingRobotFound = robotFound;
        player.enter("vm2_basement1");
        player.settle();
        player.tap("doorway");
        EXPECT_EQ(scene(), firstTapLeadsTo);
        // The robot, shown only before the power cut, was found by that tap; the next one goes through.
        EXPECT_EQ(story().basementHidingRobotFound, robotFound || !alarmClockGiven);
        player.settle();
        // Needed for the first row alone, where the first tap was spent on the robot. In the
        // others the player has already left, and this scene's doorway is gone.
        if (scene() == "vm2_basement1") player.tap("doorway");
        EXPECT_EQ(scene(), "vm2_basement2");
    }
}

TEST_F(GroundFloor, TheKitchenClockShowsTheDeviceTimeWhileLitAndTwelveInTheDark) {
    // Only the scene's direct children are searched, by name. A missing hand is reported as a
    // failure, and -1 is returned because it matches none of the expected angles.
    const auto handAngle = [this](std::string_view hand) {
        for (const auto& node : player.game().stagehand.currentScene()->children())
            if (node->name == hand) return node->rotation;
        ADD_FAILURE() << "no " << hand;
        return -1.0;
    };
    // The device says 21:30:00: the minute hand on the half hour, the hour hand halfway past nine, drawn round twice.
    player.enter("vm2_kitchen");
    // Thirty minutes at 6 degrees each make 180.
    EXPECT_DOUBLE_EQ(handAngle("minuteHand"), 180);
    // 21.5 hours at 30 degrees each make 645. The angle is not brought back below 360, so 285
    // would fail although it looks the same.
    EXPECT_DOUBLE_EQ(handAngle("hourHand"), 645);
    story().housePowerPhase = 2;
    player.enter("vm2_kitchen");
    // Both hands point straight up, whatever the device says.
    EXPECT_DOUBLE_EQ(handAngle("minuteHand"), 0);
    EXPECT_DOUBLE_EQ(handAngle("hourHand"), 0);
}

TEST_F(GroundFloor, TheMudRoomsPanelsAndWasherLeadOnWhileTheStoryLetsThem) {
    struct Visit {
        const char* spot;
        bool doorOpen, dialsSet, kidsPanelOpen;
        const char* leadsTo;
    };
    // The way on must not depend on the power, so each visit is made in both phases with the same
    // result expected.
    for (const int phase : {1, 2})
        for (const auto& [spot, doorOpen, dialsSet, kidsPanelOpen, leadsTo] : {
                 // Where leadsTo is vm2_mudroom the tap must do nothing. The washer goes through
                 // three steps: its controls while the dials are unset, its drum once they are
                 // set, and nothing more once the kids' room panel is open.
                 Visit{"leftPanel", false, false, false, "vm2_closeup_exquisitecorpse1"},
                 Visit{"rightPanel", false, false, false, "vm2_closeup_exquisitecorpse2"},
                 Visit{"leftPanelOnceOpen", true, false, false, "vm2_mudroom"},
                 Visit{"backDoor", true, false, false, "vm2_backyard"},
                 Visit{"washer", false, false, false, "vm2_closeup_washingmachinecontrols"},
                 Visit{"washer", false, true, false, "vm2_closeup_washingmachine"},
                 Visit{"washer", false, true, true, "vm2_mudroom"},
                 Visit{"shelvesOverRightPanel", false, false, false, "vm2_mudroom"},
             }) {
            SCOPED_TRACE(fmt::format("{} in phase {}, door open {}", spot, phase, doorOpen));
            // Every flag in the row is written on each pass, including the false ones, so nothing
            // is left over from the visit before.
            story().housePowerPhase = phase;
            story().mudroomBackDoorOpen = doorOpen;
            story().washerControlsSolved = dialsSet;
            story().kidsRoomPanelOpen = kidsPanelOpen;
            player.enter("vm2_mudroom");
            player.settle();
            // Two of the names are no spots in the scene but stand for fixed points to tap.
            // Comparing through string_view matches the letters; two plain pointers would compare
            // addresses.
            if (spot == std::string_view("leftPanelOnceOpen")) player.tap(Vec2{220, 250});
            else if (spot == std::string_view("shelvesOverRightPanel")) player.tap(Vec2{600, 150});
            else player.tap(spot);
            EXPECT_EQ(scene(), leadsTo);
        }
}

TEST_F(GroundFloor, TheWasherCodeLeadsOnToTheDrumWhetherTurnedOrFoundSetOnComingBack) {
    story().microscopeSlideInserted = true;
    // The first three dials are left alone, so the one tap on the fourth has to complete the code.
    story().washerDialAngle = {0, 90, 90, 180};
    player.enter("vm2_closeup_washingmachinecontrols");
    player.settle();
    player.tap("dial4");
    player.wait(1s);
    EXPECT_EQ(scene(), "vm2_closeup_washingmachine");

    // Found set on the way in, it waits for the way in to end, which would refuse it.
    story().washerControlsSolved = false;
    // Only the solved flag was taken back; the dials still stand as the tap left them. The washer
    // therefore leads to its controls again, which have to notice the finished code without
    // another turn.
    player.enter("vm2_mudroom");
    player.tap("washer");
    player.wait(2s);
    EXPECT_EQ(scene(), "vm2_closeup_washingmachine");
}

TEST_F(GroundFloorBaked, EverySceneBuildsAtEveryStageLitAndDarkWithNothingMissing) {
    // Every show of these scenes still to come, and every one of them done.
    const Flags halfWay{&GameData::alarmClockGivenToGrandpa, &GameData::mooseAntlerReplaced,
                        &GameData::dustBunniesOnShelf};
    // Raised only at stage 2, after the lists of the single rooms, so it adds to them and takes
    // nothing away.
    const Flags theEnd{&GameData::phoneNotepadRubbed, &GameData::lotteryTicketTaken, &GameData::foyerHidingRobotFound,
                       &GameData::fuseBoxLidOpen,     &GameData::blownFuseRemoved,   &GameData::newFuseFitted,
                       &GameData::libraryRobotOff,    &GameData::featherDusterTaken};
    // The dining room: the hutch open, the jigsaw done and the lock half sung, then everything in them taken.
    const Flags diningHalfWay{&GameData::hutchTopOpened,     &GameData::tapTwistPiecePlaced,
                              &GameData::tapTwistSolved,     &GameData::tapTwistBoxOpened,
                              &GameData::audioLockLeftGreen, &GameData::audioLockBirdBroken};
    const Flags diningDone{&GameData::microscopeTaken, &GameData::utilityKnifeTaken, &GameData::audioLockRightGreen,
                           &GameData::largeBoltTaken};
    // The cellars: the barrel drilled and the laser on, then everything in it done.
    const Flags cellarHalfWay{&GameData::barrelDrilled, &GameData::laserStarterPowered};
    const Flags cellarDone{&GameData::cobwebSlideTaken,       &GameData::barrelPhotoTaken,
                           &GameData::jugglingSealSolved,     &GameData::dumbwaiterUnjammed,
                           &GameData::basementLaserBeamShown, &GameData::basementHidingRobotFound};
    // The kitchen: the wallpaper cut, the car down and the bulb in, then the stairwell used and everything taken.
    const Flags kitchenHalfWay{&GameData::studyWallpaperCut, &GameData::dumbwaiterBucketHung,
                               &GameData::fridgeBulbFitted, &GameData::fridgeSoundPending};
    const Flags kitchenDone{&GameData::hiddenStairsUsed,       &GameData::dumbwaiterDownspoutTaken,
                            &GameData::mudroomBackDoorOpen,    &GameData::billiardRackTaken,
                            &GameData::dustBunniesTaken,       &GameData::fishFoodTaken,
                            &GameData::cookieJarBalloonsTaken, &GameData::toothpickBoxTaken};
    // The mud room: the dials set and the washer loaded with its door open, then the bear dyed and the panel opened.
    const Flags mudroomHalfWay{&GameData::washerControlsSolved, &GameData::washerDoorOpen,
                               &GameData::washerHasTeddyBear, &GameData::washerHasBlueSock};
    const Flags mudroomDone{&GameData::washerHasRedSock, &GameData::kidsRoomPanelOpen};
    // Taken from the function that registers the scenes, so a new ground floor scene is included
    // without touching this test.
    const std::vector<std::string> everyScene = sceneNames(addGroundScenes);

    // Two phases, three stages and two vents make twelve states for each scene. Phase is set
    // independently of the flags, so a room is also built dark with the new fuse fitted.
    for (const int phase : {1, 2}) {
        for (const int stage : {0, 1, 2}) {
            for (const int airflow : {1, 2}) {
                GameData state;
                state.housePowerPhase = phase;
                state.acAirflowVent = airflow;
                if (stage >= 1)
                    raise(state, {&halfWay, &diningHalfWay, &cellarHalfWay, &kitchenHalfWay, &mudroomHalfWay});
                // Stage 2 has already raised the half-way lists above, and these come on top of
                // them.
                if (stage == 2) raise(state, {&diningDone, &cellarDone, &kitchenDone, &mudroomDone});
                // The stages give the bear 0, 1 and 3, so the color 2 is not built here.
                state.teddyBearColor = stage == 2 ? 3 : stage;
                // Either bird may be the broken one.
                state.audioLockFirstSide = stage;
                // These two numbers are no flags, so raise cannot set them and they are moved on
                // by hand.
                if (stage == 2) {
                    raise(state, {&theEnd});
                    state.turningRoomOrientation = 2;
                    state.libraryRobotSpot = 2;
                }
                for (const std::string& name : everyScene) {
                    SCOPED_TRACE(fmt::format("{} at stage {} in phase {}, air {}", name, stage, phase, airflow));
                    // Copied anew for each scene, since six seconds in the previous one may have
                    // changed the story.
                    story() = state;
                    // Entering and waiting are checked together, so something thrown by a later
                    // timer fails under the name traced above, just like a failure to build.
                    EXPECT_NO_THROW({
                        player.enter(name);
                        player.wait(6s);
                    });
                }
            }
        }
    }
}

} // namespace
} // namespace vellmoor
