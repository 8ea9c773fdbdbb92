/*
 * Items must be found by their exact identifier, and an item's name must split into the words
 * shown and at most one numbered ending.
 */
#include "text/Item.hpp"
#include "text/ItemName.hpp"

#include <gtest/gtest.h>

namespace vellmoor {
namespace {

TEST(Item, IsFoundByItsIdentifier) {
    for (const auto& [item, identifier] : {std::pair{invBlankJournal, "invBlankJournal"},
                                           {invStoneV, "invStoneV"},
                                           {invDustBunnies, "invDustBunnies"}}) {
        EXPECT_EQ(identifierOf(item), identifier);
        EXPECT_EQ(itemFromIdentifier(identifier), item);
    }
    // The beginning of "invStoneV" alone is no match.
    EXPECT_EQ(itemFromIdentifier("invStone"), std::nullopt);
}

TEST(ItemName, SplitsOffOneEnding) {
    const std::pair<std::string_view, ItemName> cases[] = {
        {"empty oilcan *20*", {"empty oilcan", 20, {}, {}}},
        {"テディベア *1$", {"テディベア", {}, 1, {}}},
        {"старая монета 2", {"старая монета", {}, {}, 2}},
    };
    for (const auto& [whole, parts] : cases) EXPECT_EQ(ItemName::parse(whole), parts) << whole;
}

TEST(ItemName, IsShownWholeWithoutAProperEnding) {
    // The whole text stays the name if the ending lacks its blank, its digits or its closing sign,
    // has a minus, or has no words before it, as with "7".
    for (const std::string_view whole : {"", "deed", "7", "room 101", "log*1*", "log **", "log *1", "log *-1*", "log "})
        EXPECT_EQ(ItemName::parse(whole), (ItemName{whole, {}, {}, {}})) << whole;
}

} // namespace
} // namespace vellmoor
