/*
 * Checks the rule for choosing two cells on its own, without a scene, and then builds the six tray
 * views at three stages of the story, lit and dark. The rule is fed whole series of choices, since
 * what a choice means depends on the one held before it. The views get a complete story before
 * each entry.
 */
#include "AtticPlayer.hpp"
#include "scenes/attic/MatchTwo.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace vellmoor {
namespace {

using enum MatchTwo::Outcome;

TEST(MatchTwo, JudgesEachSecondChoiceWithTheFirstAndThenLetsGoOfBoth) {
    struct Case {
        const char* what;
        std::vector<int> choices;
        std::vector<MatchTwo::Outcome> outcomes;
    };
    // In the miss case, 6 is held and 7 mismatches, which lets go of both; 8 is then held as a new
    // first choice, and 6 matches it.
    for (const auto& [what, choices, outcomes] : {
             Case{"the pair", {6, 8}, {held, matched}},
             Case{"the pair the other way round", {8, 6}, {held, matched}},
             Case{"one of the pair with another", {6, 7}, {held, mismatched}},
             Case{"neither of the pair", {4, 5}, {held, mismatched}},
             Case{"the same cell twice puts it back", {6, 6, 8}, {held, letGo, held}},
             Case{"after a miss, the next choice starts afresh", {6, 7, 8, 6}, {held, mismatched, held, matched}},
             Case{"after the pair too", {6, 8, 8}, {held, matched, held}},
         }) {
        SCOPED_TRACE(what);
        MatchTwo rules({6, 8});
        std::vector<MatchTwo::Outcome> seen;
        for (const int cell : choices) seen.push_back(rules.choose(cell));
        EXPECT_EQ(seen, outcomes);
        // A cell is still held only if the last outcome was held, and then it is the last one
        // chosen: 8 after 6, 6, 8, but nothing after 6, 8.
        EXPECT_EQ(rules.held(), outcomes.back() == held ? std::optional(choices.back()) : std::nullopt);
    }
}

class MatchTrays : public AtticBaked {};

TEST_F(MatchTrays, EveryTrayBuildsAtEveryStageLitAndDarkWithNothingMissing) {
    const Flags lidOpened{&GameData::matchTray1LidOpened};
    const Flags wandTaken{&GameData::magicWandTaken};
    for (const int phase : {1, 2}) {
        for (const int stage : {0, 1, 2}) {
            GameData state;
            state.housePowerPhase = phase;
            // The stages build on each other: stage 2 has the lid opened as well as the wand taken
            // and every tray solved.
            if (stage >= 1) raise(state, {&lidOpened});
            if (stage == 2) {
                raise(state, {&wandTaken});
                state.matchTraySolved.fill(true);
            }
            for (int tray = 1; tray <= 6; ++tray) {
                const std::string name = fmt::format("vm2_closeup_matchtwo_tray{}", tray);
                SCOPED_TRACE(fmt::format("{} at stage {} in phase {}", name, stage, phase));
                // Written anew for each tray, so that nothing a former tray changed, such as the
                // lid tapped at stage 0, reaches the next.
                story() = state;
                EXPECT_NO_THROW({
                    player.enter(name);
                    if (tray == 1 && stage == 0) player.tap("lid");
                    player.wait(3s);
                });
                EXPECT_FALSE(player.game().engine.busy);
            }
        }
    }
}

} // namespace
} // namespace vellmoor
