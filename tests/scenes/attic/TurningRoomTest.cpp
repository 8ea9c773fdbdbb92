/*
 * Checks the lock with three sliding pieces by its rules alone, then plays the room that a ship's
 * wheel turns upside down. Which door can be used, and where things lie, depends on the
 * orientation kept in the story, so the tests set or turn it and tap fixed points on the screen.
 * Turning is a show that holds the game busy, and the helpers settle after it so that the next tap
 * is answered. The baked fixture at the end builds the scenes at every stage.
 */
#include "scenes/common/TurningRoom.hpp"
#include "AtticPlayer.hpp"
#include "scenes/attic/TripleSlider.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace vellmoor {
namespace {

TEST(TripleSlider, APieceMovesOnSoonerToTheRightThanBackToTheLeftAndKeepsToItsTrack) {
    const double middle = TripleSlider::xOf(4);
    // From place 4, a drag of 23 to the right falls back and 24 moves on to 5, while to the left
    // 54 falls back and 55 is needed for 3. Drags far beyond the track end on its last places, 8
    // and 0.
    const std::pair<double, int> drags[] = {
        {middle + 23, 4},  {middle + 24, 5}, {middle - 54, 4}, {middle - 55, 3},
        {middle + 102, 6}, {2000, 8},        {-500, 0},        {TripleSlider::xOf(8) + 30, 8},
    };
    for (const auto& [wanted, place] : drags) {
        SCOPED_TRACE(wanted);
        const double x = TripleSlider::snap(wanted);
        EXPECT_EQ(TripleSlider::placeAt(x), place);
        // Exact equality is meant: snap() must land on the place itself and not merely near it.
        EXPECT_EQ(x, TripleSlider::xOf(place));
    }
}

TEST(TripleSlider, OnlyTheMarkedPanelsOpenIt) {
    EXPECT_TRUE(TripleSlider::opens({7, 1, 5}));
    // The first wrong answer has the right numbers with two of them swapped, so each piece must
    // have its own place. The second is one place off in the last piece alone.
    for (const TripleSlider::Places& wrong : {TripleSlider::Places{1, 7, 5}, {7, 1, 4}, {4, 4, 4}})
        EXPECT_FALSE(TripleSlider::opens(wrong)) << wrong[0] << wrong[1] << wrong[2];
}

class TurningRoom : public Attic {
protected:
    /// How many of the game room's three lamps show through the door's portholes.
    int lampsLit() {
        // The lamps are known by their exact positions, so moving one in the room means changing
        // it here as well. Nodes that are not shown do not count, so the result changes as the
        // lamps blink.
        int lit = 0;
        visit(player.game().engine.stage.root, [&lit](const Node& node) {
            for (const Vec2 lamp : {Vec2{-356, 41}, Vec2{-356, 8}, Vec2{-354, -22}})
                if (node.position == lamp && node.isShown()) ++lit;
        });
        return lit;
    }

    // Calls look on the node itself before its children, through all nested groups.
    static void visit(const Node& node, const std::function<void(const Node&)>& look) {
        look(node);
        if (const auto* group = dynamic_cast<const Group*>(&node))
            for (const auto& child : group->children()) visit(*child, look);
    }

    void enterRoom() {
        player.enter("vm2_turningroom");
        player.settle();
    }

    // Needs the wheel to be mounted in the story and the game not to be busy; the settling keeps
    // the second true for the next turn.
    void turn() {
        player.tap("wheel");
        player.settle();
    }
};

TEST_F(TurningRoom, EachDoorAnswersByTheWayTheRoomStands) {
    struct Case {
        int orientation;
        bool opened;
        Vec2 at;
        const char* leadsTo;
        const char* sound;
    };
    // With the room upright the door at (120, 350) answers, upside down the one at (350, 360). The
    // last two cases tap the door that is out of reach for that way up: it stays shut although
    // opened is true, and says so.
    for (const auto& [orientation, opened, at, leadsTo, sound] : {
             Case{turningRoomUpright, false, {120, 350}, "vm2_closeup_doorknob", nullptr},
             Case{turningRoomUpright, true, {120, 350}, "vm2_gameroom", nullptr},
             Case{turningRoomUpsideDown, false, {350, 360}, "vm2_closeup_tripleslider", nullptr},
             Case{turningRoomUpsideDown, true, {350, 360}, "vm2_attic1", "vm2_sfx_fireplace_steps"},
             Case{turningRoomUpright, true, {610, 280}, "vm2_turningroom", nullptr},
             Case{turningRoomUpsideDown, true, {830, 290}, "vm2_turningroom", nullptr},
         }) {
        SCOPED_TRACE(fmt::format("way up {}, opened {}, at ({}, {})", orientation, opened, at.x, at.y));
        story().turningRoomOrientation = orientation;
        story().gameRoomDoorknobFitted = opened;
        story().tripleSliderSolved = opened;
        enterRoom();
        player.tap(at);
        EXPECT_EQ(scene(), leadsTo);
        if (sound) {
            EXPECT_TRUE(player.heard(sound));
        }
        // Compared as text, since two equal literals need not share an address. Being still in the
        // room is the sign that the door was out of reach.
        if (std::string_view(leadsTo) == "vm2_turningroom") {
            EXPECT_EQ(player.game().hud.lastText(), Text::doorOutOfReach);
        }
    }
}

TEST_F(TurningRoom, TheGameRoomsLampsBlinkThroughItsDoorOnlyWhileItsKnobIsMissing) {
    for (const bool fitted : {false, true}) {
        SCOPED_TRACE(fitted ? "fitted" : "missing");
        story().gameRoomDoorknobFitted = fitted;
        enterRoom();
        std::set<int> seen;
        // Twenty looks, 300 ms apart, cover six seconds. With the knob missing, at least three
        // different counts must turn up; with it fitted, each look must find no lamp.
        for (int flick = 0; flick < 20; ++flick) {
            player.wait(300ms);
            seen.insert(lampsLit());
        }
        if (fitted) EXPECT_EQ(seen, std::set<int>{0});
        else EXPECT_GE(seen.size(), 3U);
    }
}

TEST_F(TurningRoom, TheTurnLocksOutTapsUntilTheRoomHasSettled) {
    story().shipWheelMounted = true;
    enterRoom();
    player.tap("wheel");
    player.wait(2300ms);
    EXPECT_TRUE(player.game().engine.busy);
    player.tap("wheel");
    // The orientation has already changed while the turn is playing. Had the second tap been taken
    // too, it would have turned the room back to upright.
    EXPECT_EQ(story().turningRoomOrientation, turningRoomUpsideDown);
    // The lock must be gone 2500 ms after the first tap, having still held at 2300 ms.
    player.wait(200ms);
    EXPECT_FALSE(player.game().engine.busy);
}

TEST_F(TurningRoom, TheCeilingTricycleSwingsBackToItsPlaceAndClingsThereEitherWayUp) {
    story().shipWheelMounted = true;
    enterRoom();
    // The room is entered once, upright, and turned three times, so the tricycle must come back to
    // the same point on the screen after each turn and not only after the first.
    for (const int wayUp : {turningRoomUpsideDown, turningRoomUpright, turningRoomUpsideDown}) {
        turn();
        ASSERT_EQ(story().turningRoomOrientation, wayUp);
        player.tap({700, 60});
        EXPECT_EQ(player.game().hud.lastText(), Text::tricycleStuck) << wayUp;
    }
}

TEST_F(TurningRoom, TheFloorTricycleTumblesToTheSamePlaceOnTheScreenWhicheverWallIsTheFloor) {
    story().shipWheelMounted = true;
    // This puts the tricycle on the floor; the test of the ceiling tricycle leaves the flag unset.
    story().dumbwaiterUnjammed = true;
    for (const int turns : {0, 1, 2}) {
        SCOPED_TRACE(fmt::format("{} turns", turns));
        // Set back for each round, since the story keeps the way up that the turns before have
        // left.
        story().turningRoomOrientation = turningRoomUpright;
        enterRoom();
        for (int i = 0; i < turns; ++i) turn();
        // Its lower part lies under the way back, which takes the tap.
        player.tap({680, 590});
        EXPECT_EQ(scene(), "vm2_backhallway");
        enterRoom();
        // The tap before led out to the hallway, so the room has been entered again, standing as
        // the turns left it. The tricycle is taken here and put back afterwards for the next
        // round.
        player.tap({680, 500});
        EXPECT_TRUE(story().tricycleTaken);
        story().tricycleTaken = false;
    }
}

// Built on AtticBaked and not on TurningRoom, whose own visit() walks a node tree and would hide
// the visit() that takes a state.
class TurningRoomBaked : public AtticBaked {};

TEST_F(TurningRoomBaked, EverySceneBuildsAtEveryStageLitAndDarkBothWaysUpWithNothingMissing) {
    // The wheel on, the monitor seen and the tricycle on the ceiling; then the knob in, the lock open and the
    // tricycle fallen; then the tricycle taken.
    const Flags started{&GameData::shipWheelMounted, &GameData::monitorClosedDoorSeen};
    const Flags opened{&GameData::gameRoomDoorknobFitted, &GameData::tripleSliderSolved, &GameData::dumbwaiterUnjammed};
    const Flags cleared{&GameData::tricycleTaken};
    for (const int phase : {1, 2}) {
        for (const int wayUp : {turningRoomUpright, turningRoomUpsideDown}) {
            for (const int stage : {0, 1, 2, 3}) {
                GameData state;
                state.housePowerPhase = phase;
                state.turningRoomOrientation = wayUp;
                // The groups add up: stage 3 has everything that stages 1 and 2 raised.
                if (stage >= 1) raise(state, {&started});
                if (stage >= 2) raise(state, {&opened});
                if (stage >= 3) raise(state, {&cleared});
                visit(state,
                      {"vm2_turningroom", "vm2_closeup_shipwheel", "vm2_closeup_doorknob", "vm2_closeup_tripleslider"},
                      3s, fmt::format("at stage {} in phase {}, way up {}", stage, phase, wayUp));
                // A turn shows every moving part at once.
                if (stage >= 1) {
                    // The story is written again before the turn, so that the turn starts from
                    // this stage whatever the visits have changed. Stage 0 is left out because the
                    // wheel is not mounted yet.
                    story() = state;
                    EXPECT_NO_THROW({
                        player.enter("vm2_turningroom");
                        player.settle();
                        player.tap("wheel");
                        player.settle();
                    });
                }
            }
        }
    }
}

} // namespace
} // namespace vellmoor
