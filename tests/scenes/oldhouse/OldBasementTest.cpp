/*
 * Checks the light puzzle's loop and the judging of a stroke along it as plain logic, then plays
 * the basement scenes in their lantern, mouse and door states. The logic tests call LightLoop and
 * LightTrace directly and need no player. The scene tests set the story flags before they enter,
 * so the basement is entered with them already in place.
 */
#include "scenes/oldhouse/LightLoop.hpp"
#include "scenes/oldhouse/OldHousePlayer.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace vellmoor {
namespace {

using OldBasement = OldHouse;
using OldBasementBaked = OldHouseBaked;

// Accepts any of chimes 1 to 6, so a test need not know which one sounded.
bool anyChimeHeard(const Player& player) {
    for (int chime = 1; chime <= 6; ++chime)
        if (player.heard(fmt::format("vm2_vm1_sfx_light_puzzle_chime{}", chime))) return true;
    return false;
}

TEST(LightLoop, RunsThroughEveryCellButOneEachLampBesideTheNextAndTheLastBesideTheFirst) {
    std::set<std::pair<int, int>> cells;
    for (int lamp = 1; lamp <= LightLoop::lamps; ++lamp) {
        const auto [column, row] = LightLoop::cellOf(lamp);
        const auto [nextColumn, nextRow] = LightLoop::cellOf(LightLoop::next(lamp));
        // Column and row distances that add up to 1 mean two cells sharing an edge. A diagonal
        // step gives 2 and a repeated cell 0, and both fail.
        EXPECT_EQ(std::abs(column - nextColumn) + std::abs(row - nextRow), 1) << lamp;
        cells.insert({column, row});
    }
    // The set drops repeats, so if two of the 24 lamps shared a cell, fewer than 24 would remain.
    EXPECT_EQ(cells.size(), 24U);
    EXPECT_FALSE(cells.contains({2, 4}));
    EXPECT_EQ(LightLoop::next(24), 1);
}

TEST(LightTrace, OpensOnTheWholeLoopFromAnyLampAndAfterAStrayRestartsFromTheLastLampInOrder) {
    struct Stroke {
        std::vector<int> lamps;
        LightTrace::Verdict verdict;
        int restartLamp;
    };
    std::vector<int> fromTen;
    // Since next() takes 24 to 1, the stroke runs from 10 to 24 and on from 1 to 9. Without its
    // last lamp it ends on 8, one short of the whole loop.
    for (int lamp = 10; fromTen.size() < 24; lamp = LightLoop::next(lamp)) fromTen.push_back(lamp);
    const std::vector<int> allButLast(fromTen.begin(), fromTen.end() - 1);
    using enum LightTrace::Verdict;
    // The restart lamp is the last one taken in order. After 10, 11, 13 it is 11, because 13 skips
    // 12; after 10, 9 it is 10, because the stroke turned back. Passing from 24 to 1 is no stray,
    // so 23, 24, 1, 2 is merely unfinished.
    for (const auto& [lamps, verdict, restartLamp] : {
             Stroke{{10}, notYet, 10},
             Stroke{allButLast, notYet, 8},
             Stroke{fromTen, solved, 9},
             Stroke{{10, 9}, wrong, 10},
             Stroke{{23, 24, 1, 2}, notYet, 2},
             Stroke{{10, 11, 13}, wrong, 11},
         }) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(lamps, " ")));
        // Each stroke needs its own trace, since take() builds on the lamps taken before it.
        LightTrace trace;
        for (const int lamp : lamps) trace.take(lamp);
        EXPECT_EQ(trace.judge(), verdict);
        EXPECT_EQ(trace.restartLamp(), restartLamp);
    }
}

TEST_F(OldBasement, TheStairsClimbSilentlyInTheDarkAndWithTheirCreakOnceLit) {
    for (const bool lit : {false, true}) {
        SCOPED_TRACE(lit ? "lit" : "dark");
        story().oldBasementLanternLit = lit;
        player.enter("vm2_vm1_basement");
        player.tap("stairs");
        EXPECT_EQ(scene(), "vm2_vm1_foyer");
        // Comparing with lit checks both directions: a creak in the dark fails just as silence in
        // the light does.
        EXPECT_EQ(player.heard("vm2_vm1_sfx_stairs2"), lit);
    }
}

TEST_F(OldBasement, TheLabDoorOpensThePuzzleUntilItIsSolvedAndThenLeadsIntoTheWorkshop) {
    story().oldBasementLanternLit = true;
    for (const auto& [solved, leadsTo] : {std::pair{false, "vm2_vm1_closeup_lightpuzzle"}, {true, "vm2_vm1_lab"}}) {
        story().lightPuzzleSolved = solved;
        player.enter("vm2_vm1_basement");
        player.tap("labDoor");
        EXPECT_EQ(scene(), leadsTo);
    }
}

TEST_F(OldBasement, TheDoorPanelChimesUntilThePuzzleIsSolvedAndTheLitLanternTakesATapAndDoesNothing) {
    story().oldBasementLanternLit = true;
    for (const bool solved : {false, true}) {
        SCOPED_TRACE(solved ? "solved" : "unsolved");
        story().lightPuzzleSolved = solved;
        player.enter("vm2_vm1_basement");
        player.tap("lantern");
        player.wait(1s);
        EXPECT_EQ(scene(), "vm2_vm1_basement");
        // The wait before this gives a chime time to sound, so its absence once the puzzle is
        // solved means something.
        EXPECT_EQ(anyChimeHeard(player), !solved);
    }
}

TEST_F(OldBasementBaked, EverySceneBuildsInEveryStateOfLanternMouseAndDoorWithNothingMissing) {
    // The last stage solves the puzzle with the mouse still there, so the two are covered in
    // either order.
    const std::vector<Flags> stages{
        {},
        {&GameData::oldBasementLanternLit},
        {&GameData::oldBasementLanternLit, &GameData::mechanicalMouseTaken},
        {&GameData::oldBasementLanternLit, &GameData::mechanicalMouseTaken, &GameData::lightPuzzleSolved},
        {&GameData::oldBasementLanternLit, &GameData::lightPuzzleSolved},
    };
    for (std::size_t stage = 0; stage < stages.size(); ++stage) {
        GameData state;
        raise(state, {&stages[stage]});
        visit(state,
              {"vm2_vm1_basement", "vm2_vm1_closeup_lantern", "vm2_vm1_closeup_mouse", "vm2_vm1_closeup_lightpuzzle"},
              3s, fmt::format("at stage {}", stage));
    }
}

} // namespace
} // namespace vellmoor
