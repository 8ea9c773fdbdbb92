/*
 * Plays the upper floor of today's house: the landing, the bedrooms, the closet, the bathroom, the
 * balcony and their close-ups. Most tests write the story first, enter a room, and then tap or let
 * time run, judging the result by the scene shown, the sounds heard, the HUD text or the pictures
 * in the frame. The baked fixtures run on the assets from disk and build the scenes over many
 * combinations of flags, house phase and airflow. The guide fixture adds the satchel's scenes, so
 * that the hints can be opened from the landing.
 */
#include "satchel/SatchelScenes.hpp"
#include "scenes/common/TeddyBear.hpp"
#include "scenes/upper/UpperScenes.hpp"
#include "support/AreaPlayer.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace vellmoor {
namespace {

/// The upper floor by itself, with empty scenes wherever it leads into the rest of the house.
class UpperFloor : public AreaPlayer {
protected:
    // The list may name rooms that the floor provides itself: vm2_kidsroom is in it, yet the tests
    // below play the real room. A null baked runs without the assets from disk.
    explicit UpperFloor(Headless* baked = nullptr)
        : AreaPlayer(addUpperScenes,
                     {SceneId::tolk, SceneId::mainmenu, SceneId::vm2_foyer, SceneId::vm2_doorbell,
                      SceneId::vm2_kidsroom, SceneId::vm2_study, SceneId::vm2_masterbedroom,
                      SceneId::vm2_closeup_jugglingseal, SceneId::vm2_balcony, SceneId::vm2_closeup_shellgame,
                      SceneId::vm2_outsidewindow, SceneId::vm2_kitchen, SceneId::vm2_walkincloset,
                      SceneId::vm2_bathroom, SceneId::vm2_closeup_dayglo},
                     baked) {}
};

// BakedAssets is listed first because bases are constructed in that order: disk has to exist
// before its address is passed to UpperFloor, and it outlives UpperFloor on the way down.
class UpperFloorBaked : BakedAssets, public UpperFloor {
protected:
    UpperFloorBaked() : UpperFloor(&disk) {}
};

/// The floor with the satchel's tools, on the real pictures.
class UpperFloorWithGuide : BakedAssets, public AreaPlayer {
protected:
    // Only two empty scenes are needed, as the guide test stays on the landing and in the satchel.
    // BakedAssets again comes first so that disk is ready.
    UpperFloorWithGuide() : AreaPlayer(withGuide, {SceneId::tolk, SceneId::mainmenu}, &disk) {}

private:
    // Static so that it can be passed as a plain function, as addUpperScenes is in the other
    // fixture.
    static void withGuide(SceneCatalogue& scenes) {
        addUpperScenes(scenes);
        addSatchelScenes(scenes);
    }
};

TEST_F(UpperFloor, EachWayOffTheLandingLeadsOnWithItsOwnSound) {
    // Without this the studyDoor row would not leave the landing, as the next test shows for a
    // locked door.
    story().studyDoorUnlocked = true;
    struct Way {
        const char* spot;
        const char* leadsTo;
        const char* sound;
    };
    for (const auto& [spot, leadsTo, sound] : {
             Way{"kidsRoom", "vm2_kidsroom", "vm2_sfx_stairs2"},
             Way{"kidsRoomStairs", "vm2_kidsroom", "vm2_sfx_stairs2"},
             Way{"masterBedroom", "vm2_masterbedroom", nullptr},
             Way{"studyDoor", "vm2_study", nullptr},
             Way{"downstairs", "vm2_foyer", "vm2_sfx_stairs1"},
             Way{"wayBack", "vm2_foyer", "vm2_sfx_stairs1"},
         }) {
        SCOPED_TRACE(spot);
        player.enter("vm2_landing");
        player.settle();
        player.tap(spot);
        EXPECT_EQ(scene(), leadsTo);
        // Both stair sounds are checked for every way, so a wrong flight fails as well as a silent
        // one. A null sound expects neither, and the test for null must come first because a
        // string_view cannot be made from a null pointer.
        for (const char* stairs : {"vm2_sfx_stairs1", "vm2_sfx_stairs2"})
            EXPECT_EQ(player.heard(stairs), sound && std::string_view(sound) == stairs) << stairs;
    }
}

TEST_F(UpperFloor, TheLockedStudyDoorKeepsATapFromTheKidsFlightBehindIt) {
    player.enter("vm2_landing");
    player.settle();
    // Both the door and the top of the flight lie here.
    player.tap(Vec2{80, 80});
    EXPECT_EQ(scene(), "vm2_landing");
    // The text proves that the door took the tap, and the silent stairs below prove that the
    // flight did not take it too.
    EXPECT_EQ(player.game().hud.lastText(), Text::lockedFromInside);
    EXPECT_FALSE(player.heard("vm2_sfx_stairs2"));
}

TEST_F(UpperFloor, TheSealsFallSilentOnceTheLandingIsLeft) {
    player.enter("vm2_landing");
    // Leaves after 900 ms instead of settling, so that anything the landing has scheduled is still
    // pending when the bedroom comes up. The 13 seconds spent there then give it time to sound if
    // it were not dropped.
    player.wait(900ms);
    player.tap("masterBedroom");
    ASSERT_EQ(scene(), "vm2_masterbedroom");
    player.wait(13s);
    EXPECT_FALSE(player.heard("vm2_sfx_seals"));
}

TEST_F(UpperFloor, TheKidsRoomLeadsOutOntoTheBalconyAndDownItsFlightToTheLanding) {
    // The balcony is reached without the stairs sound, while the way back to the landing plays it.
    for (const auto& [spot, leadsTo, stairsHeard] :
         {std::tuple{"balcony", "vm2_balcony", false}, std::tuple{"wayBack", "vm2_landing", true}}) {
        SCOPED_TRACE(spot);
        player.enter("vm2_kidsroom");
        player.settle();
        player.tap(spot);
        EXPECT_EQ(scene(), leadsTo);
        EXPECT_EQ(player.heard("vm2_sfx_stairs2"), stairsHeard);
    }
}

TEST_F(UpperFloor, TheKidsRoomHatchSlidesOpenInTheDarkOnlyOnce) {
    story().housePowerPhase = 2;
    story().teddyBearOnShelf = true;
    story().teddyBearColor = 3;
    player.enter("vm2_kidsroom");
    // The flag is already up when enter() returns, before the slide is heard, so the story does
    // not depend on the animation being watched to its end.
    EXPECT_TRUE(story().kidsRoomPanelOpen);
    // It slides once the room has come in, and keeps taps away until it is down.
    player.wait(200ms);
    EXPECT_TRUE(player.heard("vm2_sfx_open_kids_panel"));
    EXPECT_TRUE(player.game().engine.busy);
    player.settle();
    player.enter("vm2_closeup_toyshovel");
    player.enter("vm2_kidsroom");
    // Back again, the nook stands open and nothing waits.
    player.wait(100ms);
    // At the same early moment the first visit was still sliding and kept the engine busy, so an
    // idle engine here shows that the slide is not repeated.
    EXPECT_FALSE(player.game().engine.busy);
}

TEST_F(UpperFloor, EachRoomShowsWhatHasBeenDoneInItWithTheLampsOut) {
    struct Stage {
        // A room, the flags raised on top of a dark house with a purple bear, and the start of the
        // picture name that must then be on screen.
        const char* room;
        Flags flags;
        const char* picture;
    };
    const Stage stages[] = {
        {"vm2_kidsroom", {&GameData::comicBookOpened}, "vm2_kidsroom_comicbook1"},
        {"vm2_kidsroom", {&GameData::comicBookOpened, &GameData::comicMailerTaken}, "vm2_kidsroom_comicbook2"},
        {"vm2_kidsroom", {&GameData::dollHouseUnlocked}, "vm2_kidsroom_dollhouseopen"},
        {"vm2_kidsroom", {&GameData::teddyBearOnShelf}, "vm2_kidsroom_purplebear"},
        {"vm2_kidsroom",
         {&GameData::teddyBearOnShelf, &GameData::kidsRoomPanelOpen, &GameData::toyShovelTaken},
         "vm2_kidsroom_nook2"},
        {"vm2_balcony", {&GameData::handkerchiefRopeTied}, "vm2_balcony_handkerchief"},
        {"vm2_masterbedroom", {}, "vm2_masterbedroom_stickers"},
        {"vm2_masterbedroom", {&GameData::mattressSlit}, "vm2_masterbedroom_tear1"},
        {"vm2_masterbedroom",
         {&GameData::medicineCabinetSolved, &GameData::bathtubRaised},
         "vm2_masterbedroom_raisedtub"},
        {"vm2_walkincloset", {}, "vm2_walkincloset_s1"},
        {"vm2_walkincloset", {&GameData::bowlingShoesSolved}, "vm2_walkincloset_shoes_solved"},
        {"vm2_bathroom", {}, "vm2_bathroom_pencil"},
        {"vm2_bathroom", {&GameData::medicineCabinetDoorOpen}, "vm2_bathroom_cabinetopen"},
        {"vm2_bathroom", {&GameData::medicineCabinetSolved, &GameData::bathtubRaised}, "vm2_bathroom_tubblock"},
    };
    for (const auto& [room, flags, picture] : stages) {
        SCOPED_TRACE(picture);
        // Built afresh for each row, so the flags of one row cannot make the next row's picture
        // appear.
        GameData state;
        state.housePowerPhase = 2;
        state.teddyBearColor = teddy::purple;
        raise(state, {&flags});
        story() = state;
        player.enter(room);
        // The frame is read straight after enter(), with no wait, so the picture has to be there
        // from the start and not only after some animation.
        const std::vector<std::string> shown = FakePlatform::picturesIn(player.game().engine.stage.frame());
        const std::string_view prefix = picture;
        // A prefix is compared, so a longer picture name passes too; a row's prefix should be long
        // enough not to match another state's picture.
        EXPECT_TRUE(std::ranges::any_of(shown, [&](const std::string& name) { return name.starts_with(prefix); }));
    }
}

TEST_F(UpperFloor, TheBedroomDoorsLeadOnAndTheFanWinsOverTheClosetDoorsTop) {
    // The second point has to leave the bedroom on screen: it lies on the top of the closet door,
    // where the fan takes the tap. The first point, lower on the same door, leads into the closet.
    const std::pair<Vec2, const char*> taps[] = {
        {{250, 300}, "vm2_walkincloset"},
        {{300, 100}, "vm2_masterbedroom"},
        {{950, 270}, "vm2_bathroom"},
        {{480, 610}, "vm2_landing"},
    };
    for (const auto& [at, leadsTo] : taps) {
        SCOPED_TRACE(leadsTo);
        player.enter("vm2_masterbedroom");
        player.settle();
        player.tap(at);
        EXPECT_EQ(scene(), leadsTo);
    }
}

TEST_F(UpperFloor, TheClosetsGlowPanelLeadsToTheTilesOnlyInTheDarkUntilBothThingsAreOut) {
    struct Case {
        int phase;
        bool cueBallTaken;
        bool cordTaken;
        const char* leadsTo;
    };
    // In phase 2 the panel leads on while at least one of the two things is still there, so only
    // the row with both taken stays in the closet. In phase 1 it stays even with both still in
    // place.
    for (const auto& [phase, cueBallTaken, cordTaken, leadsTo] : {
             Case{2, false, false, "vm2_closeup_dayglo"},
             Case{2, true, false, "vm2_closeup_dayglo"},
             Case{2, false, true, "vm2_closeup_dayglo"},
             Case{2, true, true, "vm2_walkincloset"},
             Case{1, false, false, "vm2_walkincloset"},
         }) {
        SCOPED_TRACE(fmt::format("phase {}, cue ball {}, cord {}", phase, cueBallTaken, cordTaken));
        // The story is not replaced between rounds, so each of the three varied fields is written
        // every time, including back to false.
        story().housePowerPhase = phase;
        story().cueBallTaken = cueBallTaken;
        story().extensionCordTaken = cordTaken;
        // The panel's gap has a picture this machine takes for a missing one; with the tile in, it is not drawn.
        story().glowCentreTilePlaced = true;
        player.enter("vm2_walkincloset");
        player.tap({740, 240});
        player.settle();
        EXPECT_EQ(scene(), leadsTo);
    }
    player.enter("vm2_walkincloset");
    player.tap("wayBack");
    EXPECT_EQ(scene(), "vm2_masterbedroom");
}

// Two phases, three stages and two airflow settings make 12 states, and every scene of the floor
// is entered in each of them.
TEST_F(UpperFloorBaked, EverySceneBuildsAtEveryStageLitAndDarkWithNothingMissing) {
    // The toy solved with its fuse still in it; then the fuse, the hall's ticket and the study all done.
    const Flags halfWay{&GameData::jugglingSealSolved};
    // The kids' room: the book open, the doll's house unlocked, a bear seated and the robot out; then all taken.
    const Flags kidsHalfWay{&GameData::comicBookOpened, &GameData::dollHouseUnlocked, &GameData::teddyBearOnShelf,
                            &GameData::shrunkenKeyTaken};
    const Flags kidsDone{&GameData::comicMailerTaken,        &GameData::dollHouseStampTaken,
                         &GameData::dollHouseBatteriesTaken, &GameData::kidsRoomPanelOpen,
                         &GameData::toyShovelTaken,          &GameData::kidsRoomHidingRobotFound};
    // The study: the film seen, the door open and the garage shown shut; then the wall cut and everything taken.
    const Flags studyHalfWay{&GameData::projectorFilmLoaded, &GameData::monitorClosedDoorSeen};
    const Flags studyDone{&GameData::studyWallpaperCut, &GameData::hiddenStairsUsed, &GameData::instantCameraTaken,
                          &GameData::shellGameWon, &GameData::shellGameCoinTaken};
    const Flags theEnd{&GameData::sealToyFuseTaken, &GameData::lotteryTicketTaken, &GameData::studyDoorUnlocked};
    // The closet: the rack and the glow panel solved with their rewards still there; then all of them taken.
    const Flags closetHalfWay{&GameData::lotteryTicketScratched, &GameData::bowlingShoesSolved,
                              &GameData::glowCentreTilePlaced, &GameData::glowTilesSolved};
    const Flags closetDone{&GameData::glassDoorknobTaken, &GameData::cueBallTaken, &GameData::extensionCordTaken};
    // The bathroom: the cabinet open and solved, so that the tub rises as the room comes in; then all taken.
    const Flags bathHalfWay{&GameData::medicineCabinetDoorOpen, &GameData::billiardBallsRacked,
                            &GameData::medicineCabinetSolved};
    const Flags bathDone{&GameData::toothbrushPencilTaken, &GameData::bathtubRaised, &GameData::tubNookWrenchTaken};
    // Taken from the same function that fills the fixture, so a scene added to the floor is
    // covered here without a change to this test.
    const std::vector<std::string> everyScene = sceneNames(addUpperScenes);

    for (const int phase : {1, 2}) {
        for (const int stage : {0, 1, 2}) {
            for (const int airflow : {1, 2}) {
                GameData state;
                state.housePowerPhase = phase;
                state.acAirflowVent = airflow;
                // Stage 2 passes through this line as well as the next, so the second set of lists
                // only names the flags added after halfway.
                if (stage >= 1) raise(state, {&halfWay, &kidsHalfWay, &studyHalfWay, &closetHalfWay, &bathHalfWay});
                if (stage == 2) raise(state, {&theEnd, &kidsDone, &studyDone, &closetDone, &bathDone});
                // The door stands open only at stage 0, because the later stages have
                // monitorClosedDoorSeen raised.
                state.garageDoorOpen = stage == 0;
                // A red bear opens nothing; the purple one opens the hatch as the room comes in.
                state.teddyBearColor = stage == 2 ? 3 : 2;
                for (const std::string& name : everyScene) {
                    SCOPED_TRACE(fmt::format("{} at stage {} in phase {}, air {}", name, stage, phase, airflow));
                    // Reset for every scene, not just for every state, because entering a room can
                    // change the story: the kids' room raises kidsRoomPanelOpen by itself. Without
                    // this the result would depend on the order of the scenes.
                    story() = state;
                    // An exception is recorded as a failure of this one scene, and the loops go on
                    // to the rest.
                    EXPECT_NO_THROW({
                        player.enter(name);
                        player.wait(13s);
                    });
                }
            }
        }
    }
}

} // namespace
} // namespace vellmoor

namespace vellmoor {
namespace {

/// The two copies of the drifting cloud in a group, at any depth.
std::vector<const Image*> clouds(const Group& group) {
    // The pointers are borrowed from the group and are valid only while it lives. They come in the
    // order of the children, with those of an inner group at that group's place, so the two copies
    // keep their order between calls on the same scene.
    std::vector<const Image*> found;
    for (const auto& child : group.children()) {
        // The clouds are known only by their size, so another image of exactly 1024 by 364 would
        // be counted too, and resizing the cloud picture means changing this.
        if (const auto* image = dynamic_cast<const Image*>(child.get()); image && image->size == Vec2{1024, 364})
            found.push_back(image);
        if (const auto* inner = dynamic_cast<const Group*>(child.get()))
            std::ranges::copy(clouds(*inner), std::back_inserter(found));
    }
    return found;
}

TEST_F(UpperFloorWithGuide, TheGuideShowsHowEachPuzzleOfTheFloorIsSetRight) {
    for (const Hint step : {Hint::solveBowlingShoes, Hint::solveMedicineCabinet, Hint::solveGlowTiles}) {
        SCOPED_TRACE(static_cast<int>(step));
        player.arrange([step](Game& game) {
            // Marks each hint numbered from 1 up to just below the step as done, which leaves the
            // step as the first one open for the guide to offer.
            for (int row = 1; row < static_cast<int>(step); ++row) game.saved.markHintDone(Hint{row});
            // No wait after the hint read before.
            game.saved.hintTimeRemaining = 0ms;
        });
        player.enter("vm2_landing");
        player.settle();
        EXPECT_NO_THROW({
            player.tap("satchel");
            player.wait(300ms);
            player.tap("hint");
            player.settle();
            player.tap("showSolution");
            player.wait(1s);
        });
        // The sound is evidence that the taps reached the satchel's controls; on their own, the
        // lines above would pass as long as nothing throws.
        EXPECT_TRUE(player.heard("sfx_click"));
    }
}

TEST_F(UpperFloorBaked, TheBalconyBuildsWithItsCloseUpsInEveryStateOfRopeAndLineLitAndDark) {
    // Each list is complete in itself because the state starts empty every time. The line is
    // reeled in only from stage 2, and the sock and the songbird's song are added at stage 3.
    const std::vector<Flags> stages{
        {},
        {&GameData::handkerchiefRopeTied, &GameData::clotheslinePulleyFitted},
        {&GameData::handkerchiefRopeTied, &GameData::clotheslinePulleyFitted, &GameData::clotheslineReeledIn},
        {&GameData::handkerchiefRopeTied, &GameData::clotheslinePulleyFitted, &GameData::clotheslineReeledIn,
         &GameData::redSockTaken, &GameData::songbirdRecorded},
    };
    for (const int phase : {1, 2}) {
        for (std::size_t stage = 0; stage < stages.size(); ++stage) {
            for (const char* name :
                 {"vm2_balcony", "vm2_closeup_brasshandle", "vm2_closeup_clothesline", "vm2_closeup_songbird"}) {
                SCOPED_TRACE(fmt::format("{} at stage {} in phase {}", name, stage, phase));
                GameData state;
                state.housePowerPhase = phase;
                for (bool GameData::*flag : stages[stage]) state.*flag = true;
                // Assigned again for each scene, so that nothing one close-up changes reaches the
                // next.
                story() = state;
                EXPECT_NO_THROW({
                    player.enter(name);
                    player.wait(5s);
                });
            }
        }
    }
}

TEST_F(UpperFloorBaked, TheBalconysCloudsDriftAStepAFrameAndStartAfreshOnEachVisit) {
    // Looks the clouds up in the current scene on every call and returns copies of their
    // positions, so the result can still be compared after that scene has been left.
    const auto places = [this] {
        std::vector<Vec2> at;
        for (const Image* cloud : clouds(*player.game().stagehand.currentScene())) at.push_back(cloud->position);
        return at;
    };
    player.enter("vm2_balcony");
    const std::vector<Vec2> arrival = places();
    ASSERT_EQ(arrival.size(), 2U);
    // The second copy lies exactly one picture width to the left of the first, so the pair joins
    // edge to edge and the second follows in as the first drifts right.
    EXPECT_DOUBLE_EQ(arrival[1].x - arrival[0].x, -1024);
    const std::vector<Vec2> before = places();
    player.wait(1s);
    const std::vector<Vec2> after = places();
    // One second is 60 frames at 0.4 units each, so both copies should have moved 24 units to the
    // right. The small tolerance absorbs the rounding of 60 additions.
    for (std::size_t copy = 0; copy < 2; ++copy) EXPECT_NEAR(after[copy].x - before[copy].x, 60 * 0.4, 1e-6);

    player.tap("wayBack");
    ASSERT_EQ(scene(), "vm2_kidsroom");
    player.settle();
    player.enter("vm2_balcony");
    // An exact comparison: the new visit must start from the same places as the first, without the
    // 24 units drifted before.
    EXPECT_EQ(places(), arrival);
}

} // namespace
} // namespace vellmoor
