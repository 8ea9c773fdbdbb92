/*
 * Plays the two hat close-ups through a scripted player and checks what can be seen, heard and
 * read from the story afterwards. The flags are written into the story before a view is entered,
 * so that the view starts in the state under test. Two helpers search the engine's stage tree for
 * the silk and for the sparkle emitter, which the tests then measure directly. What they return
 * belongs to the tree, so it may be used only while the view that made it still stands.
 */
#include "AtticPlayer.hpp"
#include "engine/Emitter.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace vellmoor {
namespace {

using MagicHat = Attic;
using MagicHatBaked = AtticBaked;

TEST_F(MagicHatBaked, BothViewsBuildAtEveryStepOfTheTrickLitAndDarkWithNothingMissing) {
    // Each step repeats the flags of the one before it and adds its own, because every visit
    // starts from a new GameData and inherits nothing. Six steps in two phases make twelve visits.
    const std::vector<Flags> steps{
        {},
        {&GameData::hatHandkerchiefPulled},
        {&GameData::hatHandkerchiefPulled, &GameData::hatWandUsed, &GameData::magicFishFed},
        {&GameData::hatHandkerchiefPulled, &GameData::hatWandUsed, &GameData::magicFishFed,
         &GameData::hatStarPuzzleSolved},
        {&GameData::hatHandkerchiefPulled, &GameData::hatWandUsed, &GameData::magicFishFed,
         &GameData::hatStarPuzzleSolved, &GameData::hatBunnyAppeared},
        {&GameData::hatHandkerchiefPulled, &GameData::hatWandUsed, &GameData::magicFishFed,
         &GameData::hatStarPuzzleSolved, &GameData::hatBunnyAppeared, &GameData::bunnyScrewdriverTaken},
    };
    for (const int phase : {1, 2}) {
        for (std::size_t step = 0; step < steps.size(); ++step) {
            GameData state;
            state.housePowerPhase = phase;
            // The flags are pointers to members, so state.*flag sets the very field that the step
            // names. The first step has none and keeps the defaults, apart from the phase.
            for (bool GameData::*flag : steps[step]) state.*flag = true;
            visit(state, {"vm2_closeup_hat1", "vm2_closeup_hat2"}, 4s,
                  fmt::format("at step {} in phase {}", step, phase));
        }
    }
}

TEST_F(MagicHat, TheSilkLeadsBackToTheGameRoomAndTheEmptiedHatLaterAnswersNothing) {
    player.enter("vm2_closeup_hat1");
    player.tap("hat");
    player.settle();
    EXPECT_EQ(scene(), "vm2_gameroom");

    // The same game goes on, so whatever the first tap left in the story is still there. These
    // flags add the rest of the trick, down to the screwdriver being taken.
    story().hatWandUsed = story().hatStarPuzzleSolved = story().hatBunnyAppeared = true;
    story().bunnyScrewdriverTaken = true;
    player.enter("vm2_closeup_hat1");
    player.tap("hat");
    EXPECT_FALSE(player.heard("sfx_takeitem"));
    // An empty optional means that no line of text was given either; the tap must pass without
    // sound or words.
    EXPECT_EQ(player.game().hud.lastText(), std::nullopt);
}

// Walks the tree depth first and appends to found, which the caller passes in empty. The pointers
// do not own their nodes.
void collectSilk(Node& node, std::vector<const Node*>& found) {
    if (node.name == "silk") found.push_back(&node);
    if (auto* group = dynamic_cast<Group*>(&node))
        for (const auto& child : group->children()) collectSilk(*child, found);
}

TEST_F(MagicHatBaked, TheSilkRisesOutOfTheHatWithoutABreakUntilTheViewGoes) {
    player.enter("vm2_closeup_hat1");
    std::vector<const Node*> lengths;
    collectSilk(player.game().engine.stage.root, lengths);
    // Asserted rather than expected, since the check for breaks below is written for two lengths.
    // They are gathered before the pull and measured all through it, so the same two nodes must
    // serve from start to end.
    ASSERT_EQ(lengths.size(), 2U);
    // From the hat's opening up to the top of the view, in the view's coordinates.
    constexpr double opening = 268;
    constexpr double top = -43;
    // Where the two lengths meet, a hair's breadth of rounding is no break.
    constexpr double hair = 0.5;
    player.tap("hat");
    player.wait(250ms);
    // The wait above has already brought the pull to 250 ms, and the wait at the end of each round
    // keeps time in step with the game. That gives 35 samples, from 250 ms to 1950 ms.
    for (Duration time = 250ms; time < 2000ms; time += 50ms) {
        SCOPED_TRACE(fmt::format("{} ms into the pull", time.count()));
        std::vector<Bounds> spans;
        for (const Node* length : lengths) spans.push_back(length->bounds());
        // Sorted by upper edge, and y grows downwards, so walking the list backwards starts with
        // the length whose upper edge is lowest.
        std::ranges::sort(spans, {}, [](const Bounds& span) { return span.min.y; });
        double reached = opening;
        // Climbs from the opening as far as the silk is unbroken. With spans 100 to 280 and -50 to
        // 100.3, the first covers 268 and lifts reached to 100; the second ends below 99.5 and
        // lifts it to -50, which passes the top at -43. Had the second ended at 99, reached would
        // stay at 100 and the check would fail.
        for (auto span = spans.rbegin(); span != spans.rend(); ++span)
            if (span->min.y <= reached && span->max.y >= reached - hair) reached = span->min.y;
        EXPECT_LE(reached, top);
        player.wait(50ms);
    }
}

/// The sparkles of a trace are drawn over the whole screen, the satchel and buttons too.
Emitter& sparklesOnTop(Game& game) {
    // The last child of the root is taken as the topmost layer, so this must be called while the
    // hat view is open. It gives back a reference, which cannot be empty, and therefore throws
    // when the layer holds no emitter.
    auto* layer = dynamic_cast<Group*>(game.engine.stage.root.children().back().get());
    EXPECT_NE(layer, nullptr);
    for (const auto& child : layer->children())
        if (auto* emitter = dynamic_cast<Emitter*>(child.get())) return *emitter;
    throw std::logic_error("no sparkles over the screen");
}

TEST_F(MagicHat, TheTrailOfSparklesLiesOverTheScreenAndGoesWithTheViewAtOnce) {
    story().hatHandkerchiefPulled = story().hatWandUsed = true;
    player.enter("vm2_gameroom");
    // Counted in the game room, to show later that the hat view adds one layer and takes it away
    // again.
    const std::size_t layers = player.game().engine.stage.root.children().size();
    player.enter("vm2_closeup_hat2");
    ASSERT_EQ(player.game().engine.stage.root.children().size(), layers + 1);
    const std::array<Vec2, 3> stroke{{{300, 300}, {400, 320}, {480, 330}}};
    player.drag(stroke);
    Emitter& sparkles = sparklesOnTop(player.game());
    EXPECT_GT(sparkles.liveCount(), 0U);

    player.tap("back");
    // Read before settling, while the emitter still exists. Once the view has gone its layer has
    // gone too, and the reference must not be used any more.
    EXPECT_EQ(sparkles.liveCount(), 0U);
    player.settle();
    EXPECT_EQ(scene(), "vm2_gameroom");
    EXPECT_EQ(player.game().engine.stage.root.children().size(), layers);
}

TEST_F(MagicHat, AFingertipLightsAStarWithinItsReachOnTheScreenAndNoFurther) {
    for (const char* device : {"desktop", "phone", "tablet"}) {
        machine.simulated = deviceNamed(device).value();
        // The device is set before the launch, and the screen is read from the game that the
        // launch made, so the reach below belongs to this device.
        player.launch();
        story().hatHandkerchiefPulled = story().hatWandUsed = true;
        const Screen& screen = player.game().screen;
        // The star's 30 as drawn, and the fingertip's 3 % of the screen's width, in the view's units.
        const double reach = 30 + 0.03 * screen.size.x / screen.sceneScale;
        for (const auto& [share, lights] : {std::pair{0.95, true}, {1.05, false}}) {
            SCOPED_TRACE(fmt::format("{} at {} of the reach", device, share));
            player.enter("vm2_closeup_hat2");
            player.tap(Vec2{870, 310} + Vec2{0, reach * share});
            EXPECT_EQ(player.heard("vm2_sfx_light_star"), lights);
        }
    }
}

TEST_F(MagicHat, ALitStarPassedOverAgainStaysAsItIsAndSaysNothing) {
    story().hatHandkerchiefPulled = story().hatWandUsed = story().magicFishFed = true;
    player.enter("vm2_closeup_hat2");
    player.tap(Vec2{735, 130});
    EXPECT_TRUE(player.heard("vm2_sfx_light_star"));
    // The stroke starts and ends on the star and strays about 11 units from it, so it never leaves
    // the star's drawn 30.
    const std::array<Vec2, 3> back{{{735, 130}, {740, 140}, {735, 130}}};
    player.drag(back);
    // The sound was heard once already, so this relies on heard() not reporting the earlier one
    // again.
    EXPECT_FALSE(player.heard("vm2_sfx_light_star"));
}

} // namespace
} // namespace vellmoor
