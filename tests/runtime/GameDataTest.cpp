/*
 * Checks the text form of the story slots, one slot to a line, and their access by name. Most
 * tests serialize a GameData, damage or change a line through withLine(), parse the result and
 * compare it with what should have survived. Line numbers count from 1, as in the saved file.
 */
#include "runtime/GameData.hpp"

#include "runtime/SaveText.hpp"

#include <gtest/gtest.h>

namespace vellmoor {
namespace {

// Serializes the data with one line replaced. An empty text leaves an empty line, so the lines
// after it keep their numbers. at() throws for a number outside the file.
std::string withLine(const GameData& data, std::size_t number, std::string_view text) {
    const std::string file = data.serialize();
    auto lines = save_text::lines(file);
    lines.at(number - 1) = text;
    std::string result;
    for (const auto line : lines) result += std::string(line) + '\n';
    return result;
}

TEST(GameData, EverySlotKeepsItsLine) {
    const std::string file = GameData{}.serialize();
    const auto lines = save_text::lines(file);
    ASSERT_EQ(lines.size(), 494u);
    const std::pair<std::size_t, std::string_view> samples[] = {{1, "true"},  {2, "false"},  {20, "1"},   {42, "4"},
                                                                {57, "2"},    {60, "12"},    {79, "16"},  {105, "14"},
                                                                {238, "270"}, {427, "true"}, {433, "19"}, {494, "0"}};
    for (const auto& [number, value] : samples) EXPECT_EQ(lines[number - 1], value) << "line " << number;

    // A slot listed under the wrong number would be read from another line than it is written to.
    for (std::size_t number = 1; number <= lines.size(); ++number) {
        // Tries the slots that are false in a new game: a lone "true" must come back on the same
        // line, or the slot is read from one place and written to another.
        if (lines[number - 1] != "false") continue;
        const std::string changed = withLine({}, number, "true");
        EXPECT_EQ(GameData::parse(changed).serialize(), changed) << "line " << number;
    }
}

TEST(GameData, ImpossibleValuesTakeTheirNewGameValueAndSpareTheRest) {
    GameData played;
    // A value unlike the new game's, so that a parse that threw everything away would not compare
    // equal.
    played.mailboxOpened = true;
    const std::pair<std::size_t, std::string_view> damage[] = {
        {1, "0"},     {1, ""},       {20, "true"}, {20, "0"},      {20, "4"},    {20, "1.5"}, {20, "2x"}, {237, "45"},
        {237, "360"}, {357, "1e99"}, {494, "nan"}, {494, "1e999"}, {494, "1,5"}, {60, "17"},  {284, "0"}, {284, "4"}};
    for (const auto& [number, text] : damage)
        EXPECT_EQ(GameData::parse(withLine(played, number, text)), played) << "line " << number << ": " << text;
}

TEST(GameData, TheGlowPanelsCentreIsReadBackUprightOnlyOnceItsTileIsIn) {
    GameData played;
    played.glowTileTurns[4] = 0;
    EXPECT_EQ(GameData::parse(played.serialize()).glowTileTurns[4], GameData{}.glowTileTurns[4]);
    played.glowCentreTilePlaced = true;
    EXPECT_EQ(GameData::parse(played.serialize()), played);
}

TEST(GameData, ABoardIsKeptOrDroppedWhole) {
    GameData played;
    std::swap(played.bowlingShoeCell[0], played.bowlingShoeCell[1]);
    played.toyTrainXAtCloseUp = 399.1;
    EXPECT_EQ(GameData::parse(played.serialize()), played);
    // One bad cell costs the whole board: the swap of the first two cells is lost with it, as
    // keeping part could leave an impossible arrangement.
    EXPECT_EQ(GameData::parse(withLine(played, 178, "6")).bowlingShoeCell, GameData{}.bowlingShoeCell);
}

TEST(GameData, SlotsGoByName) {
    GameData data;
    EXPECT_TRUE(data.set("mailboxOpened", "true"));
    EXPECT_TRUE(data.mailboxOpened);
    // Numbers in names count from 1, so card 14 is at index 13.
    EXPECT_TRUE(data.set("concentrationCard14State", "2"));
    EXPECT_EQ(data.concentrationCardState[13], 2);
    EXPECT_EQ(data.get("tapTwistTile20Cell"), "16");

    // set() answers false both for a value the slot cannot hold and for a name that does not
    // exist.
    EXPECT_FALSE(data.set("housePowerPhase", "3"));
    EXPECT_FALSE(data.set("falcon5Turns", "1"));
    EXPECT_EQ(data.get("falconTurns"), std::nullopt);
}

} // namespace
} // namespace vellmoor
