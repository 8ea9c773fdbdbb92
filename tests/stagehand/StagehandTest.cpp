#include "support/StandInGame.hpp"

namespace vellmoor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using StagehandTest = StandInGame;

TEST_F(StagehandTest, EveryTransitionHoldsTheLockForItsTimeAndLeavesTheSceneAtRest) {
    const std::pair<Transition, Duration> transitions[] = {
        {noEffect, 17ms},     {fade, 1000ms},      {zoomAndFade({700, 200}), 1000ms},
        {slideRight, 1200ms}, {slideLeft, 1200ms}, {fadeToColor(white), 600ms},
        {slideUp, 1100ms},    {slideDown, 1100ms}, {slideDown2Screens, 2000ms}};
    for (const auto& [transition, time] : transitions) {
        // The target alternates, because a change must lead to another scene than the present one:
        // the first goes from the foyer to the map, the second from the map to the hints, and so
        // on.
        const SceneId next = stagehand().scene() == SceneId::map ? SceneId::hints : SceneId::map;
        ASSERT_TRUE(stagehand().changeScene(next, transition));
        EXPECT_NE(stagehand().currentScene()->name, nameOf(next));
        EXPECT_EQ(timeLocked(), time);

        // Taken only after the lock has run out, since before that `currentScene()` would give the
        // old scene.
        const Scene& scene = *stagehand().currentScene();
        EXPECT_EQ(scene.name, nameOf(next));
        // One child means that the old scene has left the stage. The next check finds the new
        // scene's centre where the view has it, so no shift from a slide is left over.
        EXPECT_EQ(scene.parent()->children().size(), 1u);
        EXPECT_EQ(scene.toStage(sceneCentre), stagehand().view().toStage(sceneCentre));
    }
}

TEST_F(StagehandTest, ARefusedRequestChangesNothing) {
    // A held pop stands in for what the player sees. The last line of the test looks for its text,
    // to show that a refused request does not dismiss it.
    hud().popText(Text::trySomethingElse, {.hold = true});
    const auto filesBefore = saves.files;

    // Three refusals follow: the scene the player is already in, a change while something holds
    // `busy`, and a scene that the catalogue has no maker for.
    EXPECT_FALSE(stagehand().leaveFor(SceneId::vm2_foyer));
    {
        // The hold lasts until the end of this block, so `busy` is free again for the next
        // request.
        const Hold hold = game().engine.busy.hold();
        EXPECT_FALSE(stagehand().leaveFor(SceneId::vm2_frontyard1));
    }
    testing::internal::CaptureStderr();
    EXPECT_FALSE(stagehand().leaveFor(SceneId::vm2_library));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "vellmoor: the scene vm2_library is not built yet\n");

    EXPECT_FALSE(busy());
    // The short wait gives a change that was wrongly begun the time to show itself.
    play("wait 100\n expect scene vm2_foyer");
    EXPECT_EQ(stagehand().returnScene(), SceneId::vm2_foyer);
    EXPECT_EQ(saves.files, filesBefore);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_TRUE(labelSaying("Maybe"));
}

TEST_F(StagehandTest, AKindDecidesWhatIsRememberedAndWhetherThereIsAWayBack) {
    // The visits run in order and each starts from what the last one left. The journal and the map
    // therefore still return to the gnome close-up, and the ending keeps `vm2_timevortex` as the
    // room although it becomes the return scene itself.
    const struct {
        SceneId scene, room, returnScene;
        bool backButton;
    } visits[] = {
        {SceneId::vm2_closeup_grandpa1, SceneId::vm2_foyer, SceneId::vm2_closeup_grandpa1, false},
        {SceneId::vm2_closeup_gnome, SceneId::vm2_foyer, SceneId::vm2_closeup_gnome, true},
        {SceneId::journal_page2, SceneId::vm2_foyer, SceneId::vm2_closeup_gnome, false},
        {SceneId::map, SceneId::vm2_foyer, SceneId::vm2_closeup_gnome, false},
        {SceneId::vm2_timevortex, SceneId::vm2_timevortex, SceneId::vm2_timevortex, false},
        {SceneId::vm2_ending7, SceneId::vm2_timevortex, SceneId::vm2_ending7, false},
    };
    for (const auto& visit : visits) {
        SCOPED_TRACE(nameOf(visit.scene));
        player.arrange([&](Game& game) { game.stagehand.changeScene(visit.scene, fade); });
        // Read before `settle`, so the room must be in the save while the transition is still
        // under way. The line break keeps a longer name that merely begins like the room from
        // matching.
        EXPECT_THAT(saves.files["userdata.txt"], HasSubstr(std::string(nameOf(visit.room)) + '\n'));
        player.settle();
        EXPECT_EQ(stagehand().returnScene(), visit.returnScene);
        EXPECT_EQ(canTap("back"), visit.backButton);
        EXPECT_EQ(canTap("satchel"), visit.scene != SceneId::vm2_ending7);
    }
}

TEST_F(StagehandTest, ASavedRoomThatIsNoRoomContinuesInTheFirst) {
    // One name of no scene at all, then a close-up, a view and a menu, which are scenes but not
    // rooms.
    for (const std::string room : {"../../etc/passwd", "vm2_closeup_gnome", "inventorypop_1", "mainmenu"}) {
        saves.files["userdata.txt"] = "true\n1\n1\n" + room + '\n';
        player.launch();
        EXPECT_EQ(game().saved.userSettings.rememberedRoom, "vm2_frontyard1") << room;
    }
}

TEST_F(StagehandTest, TheOldScenesTimersAndHoldsEndWithIt) {
    int ticks = 0;
    stagehand().leaveFor(SceneId::map, fade);
    const auto tick = [&] { ++ticks; };
    // Ticks fall at 300, 600 and 900ms, so three fit into the fade of 1000ms. All ten would take
    // 3000ms, and their hold would keep `busy` locked for as long if it outlived the scene.
    stagehand().currentScene()->every(300ms, tick, 10).holdingBusy();
    EXPECT_EQ(timeLocked(), 1000ms);
    player.wait(2s);
    EXPECT_EQ(ticks, 3);
}

TEST_F(StagehandTest, AViewHidesTheBackButtonAndIsCleanedUpWhenItGoes) {
    player.enter(SceneId::vm2_closeup_gnome);
    // Drops whatever entering the close-up noted, so that the list at the end starts with the
    // views.
    log.clear();
    stagehand().showInventoryPop(SceneId::inventorypop_1);
    EXPECT_EQ(timeLocked(), 1500ms);
    EXPECT_FALSE(canTap("back"));

    // Asking for the view already on show starts nothing, so `busy` stays free. Another view
    // replaces it and takes the full 1500ms again.
    stagehand().showInventoryPop(SceneId::inventorypop_1);
    EXPECT_FALSE(busy());
    stagehand().showInventoryPop(SceneId::inventorypop_3);
    EXPECT_EQ(timeLocked(), 1500ms);
    stagehand().hideInventoryPop();
    EXPECT_EQ(timeLocked(), 400ms);

    play("wait 800\n expect view none\n tap back\n expect scene vm2_foyer");
    EXPECT_THAT(log, ElementsAre("inventorypop_1: cleanUp", "inventorypop_3: cleanUp", "vm2_closeup_gnome: cleanUp"));
}

// Beneath a view's veil, or fading out under the next scene, the place is not seen to move: it costs one picture.
TEST_F(StagehandTest, ThePlaceHoldsStillUnderAViewAndWhileItFadesOut) {
    player.enter(SceneId::vm2_closeup_gnome);
    Rectangle& cloud = stagehand().currentScene()->addRectangle({100, 100}, {10, 10});
    // The cloud is recognised in the drawn frame by its size of 10 by 10. What counts is where it
    // is drawn, as its `position` changes at once even while the picture is held.
    const auto cloudSeenAt = [&] {
        for (const Quad& quad : game().engine.stage.frame())
            if (quad.size == Vec2(10, 10)) return quad.corners.topLeft;
        return Vec2(-1, -1);
    };
    stagehand().showInventoryPop(SceneId::inventorypop_1);
    const Vec2 underTheView = cloudSeenAt();
    cloud.position.x = 300;
    player.wait(100ms);
    EXPECT_EQ(cloudSeenAt(), underTheView);
    player.settle();
    stagehand().hideInventoryPop();
    player.settle();
    EXPECT_NE(cloudSeenAt(), underTheView) << "still held once the view has gone";

    ASSERT_TRUE(stagehand().changeScene(SceneId::vm2_foyer, fade));
    // `cloud` belongs to the scene being left and must not be used once that is gone. The fade
    // lasts 1000ms and only 100 of them pass here.
    const Vec2 leaving = cloudSeenAt();
    cloud.position.x = 500;
    player.wait(100ms);
    EXPECT_EQ(cloudSeenAt(), leaving);
}

TEST_F(StagehandTest, AViewSweptAwayByATransitionIsCleanedUpAndForgotten) {
    // Selecting the album opens `inventorypop_3`, and the scene changes while that view is still
    // up.
    play("give invStickerAlbum\n select invStickerAlbum\n settle");
    stagehand().changeScene(SceneId::vm2_frontyard1, fade);
    play("settle\n expect view none\n tap close\n settle\n expect scene vm2_frontyard1");
    // The foyer notes no `cleanUp` when `changeScene` is called directly, unlike the close-up that
    // was left by its back button in an earlier test.
    EXPECT_THAT(log, ElementsAre("inventorypop_3: cleanUp"));
}

} // namespace
} // namespace vellmoor
