/*
 * Tests the rules of the card table on their own, then the parlour and the close-up where the game
 * is played. The rule tests hand the table an array of card states and read the results back from
 * that array. The scene tests use the same array inside the story data, which is how matched pairs
 * carry over between visits. Cards are numbered from 1 while the array counts from 0, so every
 * lookup subtracts one.
 */
#include "scenes/oldhouse/CardTable.hpp"
#include "scenes/oldhouse/OldHousePlayer.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <set>

namespace vellmoor {
namespace {

using OldParlour = OldHouse;
using OldParlourBaked = OldHouseBaked;

/// Every card's partner: the only other card with the same face.
int partnerOf(int card) {
    // Returns the lowest-numbered match, or 0 when there is none; 0 can stand for no partner
    // because cards start at 1.
    for (int other = 1; other <= CardTable::cards; ++other)
        if (other != card && CardTable::faceOf(other) == CardTable::faceOf(card)) return other;
    return 0;
}

TEST(CardTable, HoldsSevenPairsEachFaceOnExactlyTwoCardsAndTheMissingCardPairsWithTheFirst) {
    std::set<std::string_view> faces;
    for (int card = 1; card <= CardTable::cards; ++card) {
        faces.insert(CardTable::faceOf(card));
        EXPECT_NE(partnerOf(card), 0) << card;
        // Going there and back catches a face used three times. If cards 1, 2 and 3 shared one,
        // the partner of 3 would be 1, but the partner of 1 would be 2.
        EXPECT_EQ(partnerOf(partnerOf(card)), card) << card;
    }
    EXPECT_EQ(faces.size(), 7U);
    EXPECT_EQ(partnerOf(2), 1);
}

// Taps and turns run in parallel, so each row needs one expected turn for every tap.
TEST(CardTable, JudgesEachSecondCardWithTheFirstAndWritesAMatchAtOnce) {
    struct Play {
        std::vector<int> taps;
        std::vector<CardTable::Turn> turns;
        std::vector<int> matched;
    };
    using enum CardTable::Turn;
    for (const auto& [taps, turns, matched] : {
             Play{{1, 2}, {first, pair}, {1, 2}},
             Play{{3, 5}, {first, mismatch}, {}},
             // The card already up, waiting for its partner, cannot be its own partner.
             Play{{3, 3, 4}, {first, ignored, pair}, {3, 4}},
             // After a wrong pair both are free again, and a matched pair stays up whatever is tapped.
             Play{{3, 5, 5, 6, 6, 3}, {first, mismatch, first, pair, ignored, first}, {5, 6}},
         }) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(taps, " ")));
        // The array belongs to the test, and the table writes into it; the check at the end reads
        // the array, not the table.
        CardTable::States states{};
        CardTable table{states};
        for (std::size_t tap = 0; tap < taps.size(); ++tap) EXPECT_EQ(table.turnUp(taps[tap]), turns[tap]) << tap;
        // Goes over every card, so one wrongly marked as matched fails just as one wrongly left
        // unmatched does.
        for (int card = 1; card <= CardTable::cards; ++card)
            EXPECT_EQ(states.at(card - 1) == CardTable::matched, std::ranges::count(matched, card) == 1) << card;
    }
}

TEST(CardTable, TheSeventhPairWinsWhateverOrderThePairsComeIn) {
    CardTable::States states{};
    CardTable table{states};
    // One card from each pair except the first, so cards 1 and 2 are left for the end. The pair
    // that completes the table answers won where the six before it answer pair.
    for (const int card : {13, 11, 9, 7, 5, 3}) {
        EXPECT_EQ(table.turnUp(card), CardTable::Turn::first);
        EXPECT_EQ(table.turnUp(partnerOf(card)), CardTable::Turn::pair);
        EXPECT_FALSE(table.isWon());
    }
    EXPECT_EQ(table.turnUp(2), CardTable::Turn::first);
    EXPECT_EQ(table.turnUp(1), CardTable::Turn::won);
    EXPECT_TRUE(table.isWon());
}

/// The parlour from the first visit to the last: the falcon fitted, the card laid, the shelf open, the game won, and
/// everything taken.
const std::vector<std::vector<bool GameData::*>> stages{
    {},
    {&GameData::woodenFalconPlaced, &GameData::playingCardPlaced},
    {&GameData::woodenFalconPlaced, &GameData::falconsSolved, &GameData::playingCardPlaced, &GameData::cardTableSolved},
    {&GameData::woodenFalconPlaced, &GameData::falconsSolved, &GameData::sealedOilCanTaken, &GameData::gumballTaken,
     &GameData::playingCardPlaced, &GameData::cardTableSolved, &GameData::cardTableDrawerOpened,
     &GameData::silverKeyTaken},
};

TEST_F(OldParlourBaked, TheParlourAndItsCardTableBuildInEveryStateWithNothingMissing) {
    for (std::size_t stage = 0; stage < stages.size(); ++stage) {
        GameData state;
        raise(state, {&stages[stage]});
        // The card states are an array of values, which a list of bool members cannot name, so
        // they are filled here. From stage 2 the game counts as solved, and its cards must agree
        // with that.
        if (stage >= 2) state.concentrationCardState.fill(CardTable::matched);
        visit(state, {"vm2_vm1_parlour", "vm2_vm1_closeup_cards", "vm2_vm1_closeup_concentrationdrawer"}, 3s,
              fmt::format("at stage {}", stage));
    }
}

// The card table goes through three answers: the cards while the game is unsolved, the drawer once
// it is won (stage 2), and no move at all once the silver key is taken (stage 3). The shelf and
// gumball machine likewise stop leading on at stage 3.
TEST_F(OldParlour, EachPlaceOpensItsCloseUpUntilItHasGivenUpItsLastItemAndTheDoorwaysLeadOn) {
    expectLeads("vm2_vm1_parlour", {
                                       {&stages[0], "cardTable", "vm2_vm1_closeup_cards"},
                                       {&stages[1], "cardTable", "vm2_vm1_closeup_cards"},
                                       {&stages[2], "cardTable", "vm2_vm1_closeup_concentrationdrawer"},
                                       {&stages[3], "cardTable", "vm2_vm1_parlour"},
                                       {&stages[0], "wayBack", "vm2_vm1_foyer"},
                                       {&stages[0], "kitchenDoor", "vm2_vm1_kitchen"},
                                       {&stages[0], "falconShelf", "vm2_vm1_closeup_falcons"},
                                       {&stages[2], "falconShelf", "vm2_vm1_closeup_falcons"},
                                       {&stages[0], "gumballMachine", "vm2_vm1_closeup_gumball"},
                                       {&stages[3], "falconShelf", "vm2_vm1_parlour"},
                                       {&stages[3], "gumballMachine", "vm2_vm1_parlour"},
                                   });
}

TEST_F(OldParlour, PairsMatchedOnAnEarlierVisitStayUpAndTheRestPlayOn) {
    GameData state;
    state.playingCardPlaced = true;
    // Three pairs are already up, which leaves 3 and 4, 7 and 8, 11 and 12, and 13 and 14 to play.
    for (const int card : {1, 2, 5, 6, 9, 10}) state.concentrationCardState.at(card - 1) = CardTable::matched;
    story() = state;
    player.enter("vm2_vm1_closeup_cards");
    player.settle();

    // A card matched last time is not turned again, and does not hold the player up.
    player.tap("card1");
    EXPECT_FALSE(player.heard("vm2_vm1_sfx_playing_card_flip"));
    // No settling comes between this tap and the next card, so the engine has to be free at once.
    EXPECT_FALSE(player.game().engine.busy);

    // Settling after each tap lets one turn finish before the next card is touched. After these
    // three pairs six of the seven are up, which must not yet count as solved.
    for (const auto& [first, second] : {std::pair{3, 4}, {7, 8}, {11, 12}}) {
        player.tap(fmt::format("card{}", first));
        player.settle();
        player.tap(fmt::format("card{}", second));
        player.settle();
    }
    EXPECT_FALSE(story().cardTableSolved);
    player.tap("card13");
    player.settle();
    player.tap("card14");
    // Checked straight after the tap, with no waiting: the win is written to the story at once,
    // and the move to the drawer follows within the next second.
    EXPECT_TRUE(story().cardTableSolved);
    EXPECT_TRUE(
        std::ranges::all_of(story().concentrationCardState, [](int card) { return card == CardTable::matched; }));
    player.wait(1000ms);
    EXPECT_EQ(scene(), "vm2_vm1_closeup_concentrationdrawer");
}

} // namespace
} // namespace vellmoor
