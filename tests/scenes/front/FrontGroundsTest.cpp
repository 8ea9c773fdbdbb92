/*
 * Plays the front grounds through taps, drags and waits, and checks where the player lands, what
 * is heard and which story flags change. A test sets flags through story(), enters a scene by name
 * and lets game time run before it reads the result. Story, inventory and HUD carry over from one
 * visit to the next within a test, so the order of visits matters. The last test instead builds
 * the area's scenes in six different story states on baked assets.
 */
#include "scenes/front/FrontScenes.hpp"
#include "scenes/front/ShapeTray.hpp"
#include "support/AreaPlayer.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace vellmoor {
namespace {

/// The front grounds by themselves, with empty scenes where they lead into the rest of the game.
class FrontGrounds : public AreaPlayer {
protected:
    explicit FrontGrounds(Headless* baked = nullptr)
        : AreaPlayer(addFrontScenes,
                     {SceneId::tolk, SceneId::vm2_patio, SceneId::vm2_foyer, SceneId::vm2_doorbell,
                      SceneId::vm2_backhallway, SceneId::vm2_closeup_grandpa3},
                     baked) {}
    // The item goes into the saved inventory first and the HUD is set afterwards, so that a test
    // can then pick it with select.
    void give(Item item) {
        player.game().saved.inv.add(item);
        player.game().saved.saveInventory();
        player.game().hud.setInventoryItems();
    }

    /// Where the game comes to rest after arriving in the yard.
    std::string crossYard() {
        // The yard may send the player straight on to a show. Settling lets that move finish, so
        // the name returned can be another scene's.
        player.enter("vm2_frontyard2");
        player.settle();
        return scene();
    }

    /// Where everything in a group lies, at every depth.
    static std::vector<Vec2> layout(const Group& group) {
        // Places are listed parent first, in child order, so two lists taken at different times
        // can be compared entry by entry. A child added or removed changes the length and counts
        // as a difference too; a turn or a fade on the spot does not show.
        std::vector<Vec2> places;
        for (const auto& child : group.children()) {
            places.push_back(child->position);
            if (const auto* inner = dynamic_cast<const Group*>(child.get())) {
                const auto deeper = layout(*inner);
                places.insert(places.end(), deeper.begin(), deeper.end());
            }
        }
        return places;
    }

    /// Whether anything in the scene on stage moves by itself over a few frames.
    bool sceneStirs() {
        // The reference is held across the wait, so this scene has to stay on stage for those 100
        // ms.
        const Scene& shown = *player.game().stagehand.currentScene();
        const auto before = layout(shown);
        player.wait(100ms);
        return layout(shown) != before;
    }

    /// A drag that is faster than any script's.
    void flick(Vec2 from, Vec2 to) {
        // Points are given in the view's coordinates and the engine takes the stage's, hence
        // toStage. Press, move and lift come with no game time between them and a single move
        // covers the whole way; the wait afterwards lets the result play out.
        const Group& view = player.game().stagehand.view();
        Engine& engine = player.game().engine;
        engine.press(view.toStage(from));
        engine.move(view.toStage(to));
        engine.lift(view.toStage(to));
        player.wait(150ms);
    }
};

// Bases are built in the order listed, so BakedAssets is complete before FrontGrounds is handed
// the address of disk.
class FrontGroundsBaked : BakedAssets, public FrontGrounds {
protected:
    FrontGroundsBaked() : FrontGrounds(&disk) {}
};

TEST_F(FrontGrounds, ThePowerGoesAndComesBackOnceEach) {
    // With the clock given away, the first crossing is diverted to the power cut's show and the
    // second stays in the yard, with the phase now 2. The new fuse repeats the pattern the other
    // way: one crossing goes to the back hallway, the next stays, and the phase is 1 again.
    story().alarmClockGivenToGrandpa = true;
    EXPECT_EQ(crossYard(), "vm2_closeup_grandpa3");
    EXPECT_EQ(crossYard(), "vm2_frontyard2");
    EXPECT_EQ(story().housePowerPhase, 2);

    story().newFuseFitted = true;
    EXPECT_EQ(crossYard(), "vm2_backhallway");
    EXPECT_EQ(crossYard(), "vm2_frontyard2");
    EXPECT_EQ(story().housePowerPhase, 1);
}

TEST_F(FrontGrounds, APowerCutThatWasNeverShownDoesNotUndoTheNewFuse) {
    story().alarmClockGivenToGrandpa = true;
    // The phase already says dark, but no crossing has shown the cut, so both shows are due at
    // once. The yard has to pick the return of the power; picking the cut would leave phase 2 with
    // the new fuse already in.
    story().housePowerPhase = 2;
    story().newFuseFitted = true;
    EXPECT_EQ(crossYard(), "vm2_backhallway");
    EXPECT_EQ(crossYard(), "vm2_frontyard2");
    EXPECT_EQ(story().housePowerPhase, 1);
}

TEST_F(FrontGrounds, AFingerThatSlidesOntoThePatioLeavesForIt) {
    player.enter("vm2_frontyard2");
    // The finger goes down at x 330 and only the slide takes it to x 200, so the way out has to
    // answer a moving finger and not just a press.
    flick({330, 450}, {200, 450});
    EXPECT_EQ(scene(), "vm2_patio");
}

TEST_F(FrontGrounds, TheDriveStopsItsCloudsForEveryCloseUp) {
    for (const char* spot : {"trunk", "wheelWell", "jack", "socket", "interior"}) {
        player.enter("vm2_outsidegarage");
        player.settle();
        // Without this check a drive whose clouds never moved would pass the test. Entering it
        // afresh for each spot makes sure the clouds were running just before the tap.
        ASSERT_TRUE(sceneStirs());
        player.tap(spot);
        EXPECT_NE(scene(), "vm2_outsidegarage") << spot;
        EXPECT_FALSE(sceneStirs()) << spot;
    }
}

TEST_F(FrontGrounds, TheDoorbellRingsOnceWhenItsThreeTasksAreDone) {
    const auto goIn = [this] {
        player.enter("vm2_frontofhouse");
        player.settle();
        player.tap("door");
        return scene();
    };
    story().frontDoorStonePlaced = true;
    // Pointers to the flags let the loop take back one task at a time. Each pass has two tasks
    // done and one missing, and must still lead to the foyer.
    const std::array tasks{&story().newFuseFitted, &story().mailerPosted, &story().laserStarterPowered};
    for (bool* task : tasks) *task = true;
    for (bool* task : tasks) {
        *task = false;
        EXPECT_EQ(goIn(), "vm2_foyer");
        *task = true;
    }
    // The loop has put every flag back, so all three tasks are done for the first time here. That
    // visit rings the bell; the next finds it already rung.
    EXPECT_EQ(goIn(), "vm2_doorbell");
    EXPECT_EQ(goIn(), "vm2_foyer");
}

TEST_F(FrontGrounds, AFullShapeBoardCountsOnlyOnTheSlowTimer) {
    // The fast timer has to go first. Nothing here clears shapeBoardSolved, so a slow pass before
    // it would leave the flag up and fail the check for false.
    for (const bool slow : {false, true}) {
        story().shapeBoardSlowTimer = slow;
        player.enter("vm2_closeup_perfection");
        player.tap("dial");
        player.wait(1600ms);
        // Each flick costs 150 ms of game time, which keeps the filling of the board short on
        // either timer.
        for (const auto& [start, hole] : ShapeTray::pieces) flick(start, hole);
        player.wait(5s);
        EXPECT_EQ(story().shapeBoardSolved, slow);
    }
}

TEST_F(FrontGrounds, EachRoomIsMarkedOnTheMapAndEachWayOutLeadsOnWithItsOwnSound) {
    // Every way out is checked against all four sounds, not only its own, so a wrong or extra one
    // fails too.
    const std::array<std::string_view, 4> steps{"vm2_sfx_stone_footsteps", "vm2_sfx_gravel_footsteps",
                                                "vm2_sfx_porch_steps", "vm2_sfx_under_porch"};
    struct Way {
        const char* room;
        int place;
        const char* spot;
        const char* leadsTo;
        std::string_view sound; ///< Empty for none.
    };
    for (const auto& [room, place, spot, leadsTo, sound] : {
             Way{"vm2_frontyard1", 5, "path", "vm2_frontyard2", steps[0]},
             Way{"vm2_frontyard2", 14, "wayBack", "vm2_frontyard1", steps[0]},
             Way{"vm2_frontyard2", 14, "house", "vm2_frontofhouse", {}},
             Way{"vm2_frontofhouse", 24, "drive", "vm2_outsidegarage", steps[1]},
             Way{"vm2_frontofhouse", 24, "porch", "vm2_frontporch", steps[2]},
             Way{"vm2_frontofhouse", 24, "wayBack", "vm2_frontyard2", {}},
             Way{"vm2_frontporch", 34, "wayBack", "vm2_frontofhouse", {}},
             Way{"vm2_underporch", 16, "wayBack", "vm2_frontofhouse", steps[3]},
             Way{"vm2_outsidegarage", 25, "wayBack", "vm2_frontofhouse", steps[1]},
             Way{"vm2_garage", 35, "wayBack", "vm2_outsidegarage", {}},
         }) {
        SCOPED_TRACE(fmt::format("{} {}", room, spot));
        player.enter(room);
        player.settle();
        // Read before the tap, because the next room may mark a place of its own.
        EXPECT_EQ(static_cast<int>(player.game().saved.userSettings.currentMapLocation), place);
        player.tap(spot);
        EXPECT_EQ(scene(), leadsTo);
        // For the porch, steps[2] must be heard and the other three not. An empty sound equals
        // none of them, so that way out must be free of all four.
        for (const std::string_view step : steps) EXPECT_EQ(player.heard(step), step == sound) << step;
    }
}

TEST_F(FrontGrounds, AWrongItemIsRefusedAndChangesNothing) {
    story().mailboxOpened = true;
    story().doorbellPackageDelivered = true;
    story().cueBallTaken = true;
    give(invStoneV);
    give(invSmallKey);
    // Carried from row to row, because the refusals take turns across scenes: 0 gives 1, 1 gives
    // 2, 2 gives 3, and 3 gives 1 again.
    int lastRefusal = 0;
    // The stone is the wrong item in each row but that of vm2_closeup_v_lock, which is offered the
    // small key instead. That is why both are given above.
    for (const auto& [where, spot, wrong] : {
             std::tuple{"vm2_closeup_mailbox", "mailbox", invStoneV},
             std::tuple{"vm2_closeup_v_lock", "lock", invSmallKey},
             std::tuple{"vm2_closeup_lattice", "padlock", invStoneV},
             std::tuple{"vm2_closeup_deliverybox1", "package", invStoneV},
             std::tuple{"vm2_closeup_breakfast", "cup", invStoneV},
             std::tuple{"vm2_underporch", "mound", invStoneV},
             std::tuple{"vm2_closeup_perfection", "panel", invStoneV},
             std::tuple{"vm2_closeup_cartrunk", "lock", invStoneV},
             std::tuple{"vm2_closeup_wheelwell", "hub", invStoneV},
             std::tuple{"vm2_closeup_insidecar", "socket", invStoneV},
             std::tuple{"vm2_closeup_garagepower", "socket", invStoneV},
             std::tuple{"vm2_closeup_helium", "tank", invStoneV},
             std::tuple{"vm2_closeup_spraybooth", "stand", invStoneV},
         }) {
        SCOPED_TRACE(fmt::format("{} {}", where, spot));
        player.enter(where);
        player.settle();
        player.select(wrong);
        // Taken after the arrival and the selection, so that whatever those two save is not blamed
        // on the refused tap.
        const std::string before = story().serialize();
        player.tap(spot);
        player.settle();

        const auto text = player.game().hud.lastText();
        // An assertion that ends the test, since the text is dereferenced next.
        ASSERT_TRUE(text);
        const int refusal = static_cast<int>(*text);
        EXPECT_EQ(refusal, lastRefusal % 3 + 1);
        lastRefusal = refusal;
        EXPECT_EQ(story().serialize(), before);
        EXPECT_EQ(player.game().hud.currentInv(), wrong);
        EXPECT_EQ(scene(), where);
    }
}

TEST_F(FrontGroundsBaked, EverySceneBuildsAtEveryStageLitAndDarkWithNothingMissing) {
    // Half way through the grounds, with every show of these scenes still to come.
    const Flags halfWay{&GameData::carTireMounted,
                        &GameData::carTrunkUnlocked,
                        &GameData::gasolineCanTaken,
                        &GameData::extensionCordPlugged,
                        &GameData::garageOnCarPower,
                        &GameData::mailboxOpened,
                        &GameData::frontDoorStonePlaced,
                        &GameData::porchLatticeUnlocked,
                        &GameData::doorbellPackageDelivered,
                        &GameData::stickerAlbumTaken,
                        &GameData::porchMoundDug,
                        &GameData::shapeBoardPanelOpen,
                        &GameData::gardenGnomeTaken,
                        &GameData::bowlerStatueHasBall,
                        &GameData::balloonsInflated,
                        &GameData::craneGameWon,
                        &GameData::cueBallTaken,
                        &GameData::sprayBoothBallOnStand,
                        &GameData::sprayBoothStarsIn,
                        &GameData::sprayStarsUpperRedPaint,
                        &GameData::sprayStarsLowerRedPaint,
                        &GameData::newFuseFitted,
                        &GameData::garageDoorClosePending,
                        &GameData::atticLaserBeamOn};
    // Everything done that these scenes can show done.
    const Flags theEnd{&GameData::carLoweredOffJack,
                       &GameData::carJackTaken,
                       &GameData::alarmClockTaken,
                       &GameData::fingerprintLifted,
                       &GameData::leatherBookTaken,
                       &GameData::tapePieceTaken,
                       &GameData::carKeysTaken,
                       &GameData::shapeBoardSlowTimer,
                       &GameData::shapeBoardSolved,
                       &GameData::mailerPosted,
                       &GameData::frontDoorOpened,
                       &GameData::inflatedBalloonsTaken,
                       &GameData::bowlerStatueBowled,
                       &GameData::leafBlowerTaken,
                       &GameData::laserPowerCellTaken,
                       &GameData::jugglingSealSolved,
                       &GameData::woodenWheelLockSolved,
                       &GameData::deliveryBoxCutOpen,
                       &GameData::deliveryBoxFishTaken,
                       &GameData::sprayBoothShieldUp,
                       &GameData::sprayShieldBluePaint,
                       &GameData::frontYardLightsOnShown,
                       &GameData::garagePowerUpShown,
                       &GameData::alarmClockGivenToGrandpa,
                       &GameData::frontYardLightsOutShown,
                       &GameData::introCarArrivalShown,
                       &GameData::superItemTutorialDone,
                       &GameData::cranePrizeDropped};
    // The names come from the same function that registers the scenes, so a scene added there is
    // covered here without a change.
    const std::vector<std::string> everyScene = sceneNames(addFrontScenes);

    // Phase and stage are set apart from each other, giving six states per scene. Mixes such as a
    // fitted fuse in phase 2 are built as well.
    for (const int phase : {1, 2}) {
        for (const int stage : {0, 1, 2}) {
            GameData state;
            state.housePowerPhase = phase;
            if (stage >= 1) {
                // Stage 2 passes through here too, so it holds the flags of both lists.
                raise(state, {&halfWay});
                state.sprayRegionColor = {3, 2, 0, 1};
                state.sprayStarsUpperLastColor = 1;
            }
            if (stage == 2) {
                raise(state, {&theEnd});
                // The half-way list has raised garageDoorClosePending, and raise only adds flags,
                // so the end state has to lower it by hand.
                state.garageDoorOpen = false;
                state.garageDoorClosePending = false;
            }
            for (const std::string& name : everyScene) {
                SCOPED_TRACE(fmt::format("{} at stage {} in phase {}", name, stage, phase));
                // Each scene gets a fresh copy of the state, because the one before it may have
                // changed the story during its six seconds.
                story() = state;
                // The wait is inside the check so that whatever a timer throws after the scene is
                // built is caught and reported under the scene's name as well.
                EXPECT_NO_THROW({
                    player.enter(name);
                    player.wait(6s);
                });
            }
        }
    }
}

} // namespace
} // namespace vellmoor
