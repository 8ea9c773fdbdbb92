/*
 * Covers the falcon shelf and the gumball machine, starting with FalconShelf on its own as plain
 * turn counts and views, then the close-ups inside a running game. The played tests depend on what
 * is stored in the story: which falcons are placed, how far each has been turned, and whether the
 * shelf already counts as solved.
 */
#include "scenes/oldhouse/FalconShelf.hpp"
#include "scenes/oldhouse/OldHousePlayer.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <set>

namespace vellmoor {
namespace {

using ParlourPuzzles = OldHouse;
using ParlourPuzzlesBaked = OldHouseBaked;

TEST(FalconShelf, EachTurnSwingsTheFalconOneViewOnFromEndToEndAndTheEighthBringsItBack) {
    FalconShelf shelf{{0, 0, 0, 0}};
    std::vector<int> views;
    // Turn counts 0 to 7 give views 4, 5, 4, 3, 2, 1, 2, 3. The end views 5 and 1 come up once and
    // the others twice, so a view alone does not tell the turn count.
    for (int step = 0; step < FalconShelf::steps; ++step) {
        views.push_back(shelf.viewOf(1));
        shelf.turn(1);
    }
    EXPECT_EQ(views, (std::vector<int>{4, 5, 4, 3, 2, 1, 2, 3}));
    EXPECT_EQ(shelf.turns(), (FalconShelf::Turns{0, 0, 0, 0}));
}

TEST(FalconShelf, ShowsTheCodeInExactlyTheTwelveWaysThatTheFalconsCanStandForIt) {
    std::vector<FalconShelf::Turns> found;
    for (int a = 0; a < 8; ++a)
        for (int b = 0; b < 8; ++b)
            for (int c = 0; c < 8; ++c)
                for (int d = 0; d < 8; ++d)
                    if (FalconShelf{{a, b, c, d}}.showsCode()) found.push_back({a, b, c, d});
    std::vector<FalconShelf::Turns> expected;
    // Read against the view sequence above, 3 and 7 both show view 3, 0 and 2 show view 4, 4 and 6
    // show view 2, and only 1 shows view 5. That gives 2 x 2 x 1 x 2 = 8 entries, pushed in the
    // same order as the search finds them, which the vector comparison needs.
    for (const int a : {3, 7})
        for (const int b : {0, 2})
            for (const int d : {4, 6}) expected.push_back({a, b, 1, d});
    EXPECT_EQ(found, expected) << fmt::format("{}", found);
    EXPECT_FALSE(FalconShelf{GameData{}.falconTurns}.showsCode()) << "a new game starts solved";
}

TEST_F(ParlourPuzzles, TheEmptyPerchRefusesAWrongItemWithEachOfTheThreeAnswersInNoFixedTurn) {
    story().tvAntennaFitted = true;
    player.game().saved.inv.add(invGumball);
    player.enter("vm2_vm1_closeup_falcons");
    std::vector<int> answers;
    for (int tap = 0; tap < 30; ++tap) {
        // A refused item may leave the hand, so it is picked up again before the next tap whenever
        // the hand is empty.
        if (!player.game().hud.currentInv()) player.select(invGumball);
        player.tap("falcon3");
        // A tap with no text is recorded as 0, which is outside the expected set and so fails the
        // test.
        answers.push_back(static_cast<int>(player.game().hud.lastText().value_or(Text{})));
    }
    EXPECT_EQ(std::set<int>(answers.begin(), answers.end()), (std::set<int>{1, 2, 3})) << fmt::format("{}", answers);
    bool inTurn = true;
    // A strict rotation would give 1, 2, 3, 1 and so on: 3 % 3 + 1 is 1. One step that breaks this
    // is enough to clear inTurn.
    for (std::size_t at = 1; at < answers.size(); ++at) inTurn = inTurn && answers[at] == answers[at - 1] % 3 + 1;
    EXPECT_FALSE(inTurn) << "the answers only rotate";
    EXPECT_FALSE(story().woodenFalconPlaced);
}

TEST_F(ParlourPuzzles, AShelfSetRightWhileAwayIsLeftShutByAGameStoppedInItsFirstSecondAndOpensOnTheNextVisit) {
    player.arrange([](Game& game) {
        GameData& story = game.saved.gameData;
        story.woodenFalconPlaced = true;
        story.tvAntennaFitted = true;
        // One of the combinations accepted by showsCode() above, stored while falconsSolved is
        // still false.
        story.falconTurns = {3, 0, 1, 4};
        game.saved.saveGameData();
        game.saved.userSettings.gameStarted = true;
        game.saved.saveUserSettings();
    });
    player.arrange([](Game& game) { game.stagehand.forceScene(SceneId::vm2_vm1_closeup_falcons, fade); });
    // Stops short of the shelf opening by itself; after the relaunch the flag must still be down,
    // and the next visit has to raise it from the stored turns.
    player.wait(900ms);
    player.launch();
    EXPECT_FALSE(story().falconsSolved);
    player.enter("vm2_vm1_closeup_falcons");
    player.wait(100ms);
    EXPECT_TRUE(story().falconsSolved);
}

TEST_F(ParlourPuzzlesBaked, BothCloseUpsBuildInEveryStateWithNothingMissing) {
    const std::vector<Flags> stages{
        {},
        {&GameData::woodenFalconPlaced, &GameData::gumballMachineOiled},
        {&GameData::woodenFalconPlaced, &GameData::tvAntennaFitted, &GameData::falconsSolved,
         &GameData::gumballMachineOiled, &GameData::gumballDispensed},
        {&GameData::woodenFalconPlaced, &GameData::tvAntennaFitted, &GameData::falconsSolved,
         &GameData::sealedOilCanTaken, &GameData::gumballMachineOiled, &GameData::gumballDispensed,
         &GameData::gumballTaken},
    };
    for (std::size_t stage = 0; stage < stages.size(); ++stage) {
        GameData state;
        raise(state, {&stages[stage]});
        visit(state, {"vm2_vm1_closeup_falcons", "vm2_vm1_closeup_gumball"}, 4s, fmt::format("at stage {}", stage));
    }
}

} // namespace
} // namespace vellmoor
