/*
 * Enters the first attic with chosen story flags and watches what the room does by itself and in
 * answer to taps. Flags are set before entering, because entering is what starts the magnet's
 * rise, the laser beam and the finale. Time is then let pass in measured steps, so the waits here
 * are tied to the lengths of those sequences. The last test uses the baked assets and walks the
 * attic scenes through a range of story states.
 */
#include "AtticPlayer.hpp"

#include "engine/Image.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace vellmoor {
namespace {

class FirstAttic : public Attic {};
class FirstAtticBaked : public AtticBaked {};

/// The magnet is the one picture the room hangs from its top edge.
const Image* magnetIn(const Group& group) {
    // Searches depth first and returns the first match, or null when there is none. A second
    // picture anchored at (0.5, 0) could be found in the magnet's place.
    for (const auto& child : group.children()) {
        if (const auto* image = dynamic_cast<const Image*>(child.get()); image && image->anchor == Vec2{0.5, 0})
            return image;
        if (const auto* inner = dynamic_cast<const Group*>(child.get()))
            if (const Image* found = magnetIn(*inner)) return found;
    }
    return nullptr;
}

TEST_F(FirstAttic, EachWayOutLeadsOnAndOnlyTheStairsAreHeard) {
    struct Way {
        Vec2 at;
        const char* leadsTo;
        bool steps;
    };
    // The second and third points lead to the same room, one where door and strip overlap and one
    // on the strip alone; both must sound the steps.
    for (const auto& [at, leadsTo, steps] : {
             Way{{880, 300}, "vm2_attic2", false},
             // The strip along the bottom runs over the foot of the door.
             Way{{880, 600}, "vm2_turningroom", true},
             Way{{100, 620}, "vm2_turningroom", true},
             Way{{396, 438}, "vm2_closeup_teddybear", false},
         }) {
        SCOPED_TRACE(leadsTo);
        player.enter("vm2_attic1");
        player.settle();
        player.tap(at);
        EXPECT_EQ(scene(), leadsTo);
        EXPECT_EQ(player.heard("vm2_sfx_fireplace_steps"), steps);
    }
}

TEST_F(FirstAttic, TheMagnetRisesOnceTheDumbwaiterIsFreeAndThenSendsThePlayerNextDoor) {
    story().dumbwaiterUnjammed = true;
    player.enter("vm2_attic1");
    // Already set on entering, before the magnet has moved, so leaving early does not make it rise
    // again.
    EXPECT_TRUE(story().atticMagnetRaised);
    const Image* magnet = magnetIn(*player.game().stagehand.currentScene());
    ASSERT_NE(magnet, nullptr);
    // The rise goes from 152 to 70, and a smaller y is higher.
    EXPECT_DOUBLE_EQ(magnet->position.y, 152);
    // The room has come in a second after it was built: the magnet is up two seconds later, and swings a little more.
    player.wait(2100ms);
    EXPECT_DOUBLE_EQ(magnet->position.y, 70);
    EXPECT_EQ(scene(), "vm2_attic1");
    player.wait(800ms);
    // 2100ms + 800ms = 2.9 seconds after entering, the player has been moved on without a tap.
    EXPECT_EQ(scene(), "vm2_attic2");

    // Back again, it hangs high and still, and has nothing more to say.
    player.enter("vm2_attic1");
    // Looked up afresh, since the earlier pointer belongs to the scene that has been left.
    EXPECT_DOUBLE_EQ(magnetIn(*player.game().stagehand.currentScene())->position.y, 70);
    player.settle();
    EXPECT_EQ(scene(), "vm2_attic1");
    player.tap("magnet");
    EXPECT_NE(player.game().hud.lastText(), Text::atticMagnet);
}

TEST_F(FirstAttic, WhenTheHoistAndTheFinaleFallDueTogetherTheFinaleWins) {
    story().dumbwaiterUnjammed = true;
    story().laserStarterPowered = true;
    story().trophyInDumbwaiter = true;
    player.enter("vm2_attic1");
    EXPECT_TRUE(story().atticMagnetRaised);
    EXPECT_TRUE(story().atticLaserFinaleShown);
    // The hoist asks for the second attic while the collector still charges, and is refused.
    player.wait(3000ms);
    // By itself the hoist would have moved the player on by 2.9 seconds; here the room must still
    // be showing at 3.0. The turret follows by 3.6.
    EXPECT_EQ(scene(), "vm2_attic1");
    player.wait(600ms);
    EXPECT_EQ(scene(), "vm2_closeup_turret");
}

TEST_F(FirstAttic, TheBeamCrossesTheRoomOnlyWithTheLaserRunningAndTheTrophyInPlace) {
    // All four combinations, of which only the last may light the beam and sound the laser.
    for (const auto& [running, trophy] : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
        SCOPED_TRACE(fmt::format("laser {}, trophy {}", running, trophy));
        // Clears what the last round left behind, such as the raised beam flag, which would
        // otherwise carry into the next combination.
        story() = {};
        story().laserStarterPowered = running;
        story().trophyInDumbwaiter = trophy;
        player.enter("vm2_attic1");
        EXPECT_EQ(player.heard("vm2_sfx_laser"), running && trophy);
        EXPECT_EQ(story().atticLaserBeamOn, running && trophy);
        // Leaves the room, so that the next round comes in from elsewhere.
        player.enter("vm2_landing");
    }
}

TEST_F(FirstAttic, AfterTheFinaleTheRoomShowsTheChargedCollectorAndPlaysNothingAgain) {
    story().laserStarterPowered = true;
    story().trophyInDumbwaiter = true;
    story().atticLaserBeamOn = true;
    story().atticLaserFinaleShown = true;
    player.enter("vm2_attic1");
    player.wait(1100ms);
    // Input is free soon after entering, whereas a finale would still be holding the room.
    EXPECT_FALSE(player.game().engine.busy);
    EXPECT_FALSE(player.heard("vm2_sfx_laser_finale"));
    player.tap("collector");
    EXPECT_NE(player.game().hud.lastText(), Text::laserCollector);
}

TEST_F(FirstAtticBaked, EachSceneBuildsAtEveryStageLitAndDarkWithNothingMissing) {
    // These groups must outlive the table of stages, which holds only pointers to them.
    const Flags bearTaken{&GameData::teddyBearTaken};
    const Flags laserOn{&GameData::laserStarterPowered};
    const Flags dumbwaiterFree{&GameData::dumbwaiterUnjammed};
    const Flags trophyPlaced{&GameData::trophyInDumbwaiter};
    const Flags finaleDone{&GameData::atticMagnetRaised, &GameData::atticLaserBeamOn, &GameData::atticLaserFinaleShown,
                           &GameData::labLaserShotShown};
    // Each row is a whole state and not an addition to the row before: row 2 has the laser and the
    // dumbwaiter but not the bear. The last row raises every group.
    const std::vector<std::vector<const Flags*>> stages{
        {},
        {&bearTaken, &laserOn},
        {&laserOn, &dumbwaiterFree},
        {&laserOn, &trophyPlaced},
        {&bearTaken, &laserOn, &dumbwaiterFree, &trophyPlaced, &finaleDone},
    };
    for (const int phase : {1, 2}) {
        for (std::size_t stage = 0; stage < stages.size(); ++stage) {
            // A new state each time, so no flag leaks from one stage to the next. Five stages in
            // two phases make ten rounds of the three scenes.
            GameData state;
            state.housePowerPhase = phase;
            for (const Flags* group : stages[stage]) raise(state, {group});
            visit(state, {"vm2_attic1", "vm2_closeup_teddybear", "vm2_closeup_turret"}, 10s,
                  fmt::format("at stage {} in phase {}", stage, phase));
        }
    }
}

} // namespace
} // namespace vellmoor
