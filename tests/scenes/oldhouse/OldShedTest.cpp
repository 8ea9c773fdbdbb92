/*
 * Covers the shed from outside and inside: that its scenes build at four story stages, where its
 * places lead, and how the door and the nose answer items. The item tests work through the
 * fixture, which puts an item in the inventory and reads back the last text shown. An item has to
 * be given before it can be selected, and it is selected before the tap that uses it.
 */
#include "scenes/oldhouse/OldHousePlayer.hpp"

#include "hud/Game.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace vellmoor {
namespace {

// Adds inventory and text access to the plain old house fixture; the baked build test does without
// them.
class OldShed : public OldHouse {
protected:
    // Adding to the inventory is not enough by itself: it is also saved, and the HUD is told to
    // set its items again so that the new one can be picked there.
    void give(Item item) {
        player.game().saved.inv.add(item);
        player.game().saved.saveInventory();
        player.game().hud.setInventoryItems();
    }
    // Empty when there is no text to report, which lets a test tell silence from an answer.
    std::optional<Text> lastText() { return player.game().hud.lastText(); }
};

using OldShedBaked = OldHouseBaked;

/// The shed from the first visit to the last: locked; open with the poster torn and the vise open; the can crushed
/// in the vise and the log, the tools and the mower taken; everything taken.
const std::vector<std::vector<bool GameData::*>> stages{
    {},
    {&GameData::shedUnlocked, &GameData::falconPosterTorn, &GameData::viseOpened},
    {&GameData::shedUnlocked, &GameData::shedLogTaken, &GameData::falconPosterTorn, &GameData::hammerAndChiselTaken,
     &GameData::viseOpened, &GameData::oilCanOpenedInVise, &GameData::lawnMowerTaken},
    {&GameData::shedUnlocked, &GameData::shedLogTaken, &GameData::falconPosterTorn, &GameData::hammerAndChiselTaken,
     &GameData::viseOpened, &GameData::oilCanOpenedInVise, &GameData::openedOilCanTaken, &GameData::lawnMowerTaken,
     &GameData::paintThinnerTaken},
};

TEST_F(OldShedBaked, TheShedAndItsCloseUpsBuildAtEveryStageWithNothingMissing) {
    for (std::size_t stage = 0; stage < stages.size(); ++stage) {
        GameData state;
        raise(state, {&stages[stage]});
        visit(state,
              {"vm2_vm1_outsideshed", "vm2_vm1_closeup_nose", "vm2_vm1_insideshed", "vm2_vm1_closeup_falconposter",
               "vm2_vm1_closeup_vise"},
              6s, fmt::format("at stage {}", stage));
    }
}

TEST_F(OldShed, EachPlaceLeadsOnWhileItStillHasSomethingToShow) {
    expectLeads("vm2_vm1_outsideshed", {
                                           {&stages[0], "noseLock", "vm2_vm1_closeup_nose"},
                                           {&stages[0], "shedDoor", "vm2_vm1_outsideshed"},
                                           {&stages[0], "wayBack", "vm2_vm1_backyard"},
                                           {&stages[1], "noseLock", "vm2_vm1_outsideshed"},
                                           {&stages[1], "shedDoor", "vm2_vm1_insideshed"},
                                       });
    // The inside is entered directly, so stage 0 can be tried here although the shed is still
    // locked. The vise goes on leading to its close-up at stage 2, where the opened can still
    // waits in it, and stops at stage 3.
    expectLeads("vm2_vm1_insideshed", {
                                          {&stages[0], "falconPoster", "vm2_vm1_closeup_falconposter"},
                                          {&stages[0], "vise", "vm2_vm1_closeup_vise"},
                                          {&stages[0], "doorway", "vm2_vm1_outsideshed"},
                                          {&stages[2], "falconPoster", "vm2_vm1_insideshed"},
                                          {&stages[2], "vise", "vm2_vm1_closeup_vise"},
                                          {&stages[3], "vise", "vm2_vm1_insideshed"},
                                      });
}

TEST_F(OldShed, TheFeetOfTheDoorAndOfTheLogPileLieOnTheWayBack) {
    // These taps go to bare points instead of named hotspots, since what matters is which of the
    // overlapping places wins there. The log flag shows that the tap did not also take the log.
    for (const Vec2 foot : {Vec2{390, 600}, Vec2{812, 580}}) {
        SCOPED_TRACE(fmt::format("({}, {})", foot.x, foot.y));
        player.enter("vm2_vm1_outsideshed");
        player.settle();
        player.tap(foot);
        EXPECT_EQ(scene(), "vm2_vm1_backyard");
        EXPECT_FALSE(story().shedLogTaken);
    }
}

TEST_F(OldShed, TheLockedDoorRattlesForAnEmptyHandAndForEveryKeyWithAWordForTheKeys) {
    // The first row has no item and stands for the empty hand; its trace prints 0.
    for (const auto& [item, text] : {std::pair{std::optional<Item>{}, Text::doorLocked},
                                     std::pair{std::optional{invSilverKey}, Text::shedHasNoKeyhole},
                                     std::pair{std::optional{invWindingKey}, Text::shedHasNoKeyhole},
                                     std::pair{std::optional{invStrangeKey}, Text::shedHasNoKeyhole}}) {
        SCOPED_TRACE(item ? static_cast<int>(*item) : 0);
        player.enter("vm2_vm1_outsideshed");
        player.settle();
        if (item) {
            // Given after the scene has settled and selected straight away. Keys from earlier rows
            // stay in the inventory, so the selection decides which one is tried.
            give(*item);
            player.select(*item);
        }
        player.tap("shedDoor");
        EXPECT_EQ(lastText(), text);
        EXPECT_TRUE(player.heard("vm2_vm1_sfx_locked"));
    }
}

TEST_F(OldShed, ThePepperMillOnTheDoorIsRefusedQuietlyWithAnyOfTheThreeAnswersAtRandom) {
    give(invPepperMill);
    player.enter("vm2_vm1_outsideshed");
    player.settle();
    // Answered in turn, the refusals would run 1, 2, 3, 1, ...: at random, some answer comes again out of turn.
    std::vector<Text> answers;
    for (int tries = 0; tries < 24; ++tries) {
        player.select(invPepperMill);
        player.tap("shedDoor");
        // An assertion that stops the test, because the next line reads the value and there would
        // be none to read.
        ASSERT_TRUE(lastText());
        answers.push_back(*lastText());
        EXPECT_FALSE(player.heard("vm2_vm1_sfx_locked"));
        player.select(invPepperMill);
    }
    const std::set<Text> seen(answers.begin(), answers.end());
    // Comparing sets demands all three answers and allows no fourth; 24 tries make it unlikely
    // that chance leaves one out.
    EXPECT_EQ(seen, (std::set{Text::itemHasNoEffect, Text::itemWontWork, Text::trySomethingElse}));
    bool outOfTurn = false;
    // The remainder gives the answer that would come next in strict turn: 1 leads to 2, and 3
    // leads back to 1. A run of 1, 2, 3, 1 never sets the flag, while 1 followed by 1 does, since
    // 2 was due.
    for (std::size_t next = 1; next < answers.size(); ++next)
        outOfTurn = outOfTurn || static_cast<int>(answers[next]) != static_cast<int>(answers[next - 1]) % 3 + 1;
    EXPECT_TRUE(outOfTurn);
    EXPECT_FALSE(story().shedUnlocked);
    EXPECT_TRUE(player.game().saved.inv.has(invPepperMill));
}

TEST_F(OldShed, AfterTheSneezeTheNoseAnswersNothing) {
    give(invPepperMill);
    player.enter("vm2_vm1_closeup_nose");
    player.settle();
    player.select(invPepperMill);
    player.tap("nose");
    // Lets the answer to the pepper mill play out, so that the second tap meets the nose after the
    // sneeze and not during it.
    player.settle();
    player.tap("nose");
    EXPECT_EQ(lastText(), std::nullopt);
    EXPECT_EQ(scene(), "vm2_vm1_closeup_nose");
}

} // namespace
} // namespace vellmoor
