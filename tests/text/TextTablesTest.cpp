/*
 * The game's own text tables are checked here, most tests running once for each supported language
 * with the English tables beside them. They make sure that a translation keeps what the code
 * relies on, namely flags, item endings, the countdown's place and distinct names, and that its
 * sentences are not left in English. Two further tests look at the English tables alone.
 */
#include "folders/BuildFolders.hpp"
#include "text/EachLanguage.hpp"
#include "text/ItemName.hpp"

#include <map>

namespace vellmoor {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Translation : public EachLanguage {
protected:
    // When the language under test is English, this holds the same rows as `texts`, and the
    // comparisons pass by themselves.
    const TextTables original{sourceFolder() / "text", english};
};

INSTANTIATE_TEST_SUITE_P(, Translation, testing::ValuesIn(supportedLanguages), testing::PrintToStringParamName());

TEST_P(Translation, KeepsTheFlags) {
    for (const Text text : allTexts()) EXPECT_EQ(texts.isClue(text), original.isClue(text)) << texts[text];
    for (const Hint hint : allHints()) EXPECT_EQ(texts.hasSolution(hint), original.hasSolution(hint)) << texts[hint];
}

TEST_P(Translation, KeepsTheTitleAndOnePlaceForTheCountdown) {
    EXPECT_EQ(texts[Ui::gameTitle], "Return to Vellmoor");
    for (const Ui row : allUi()) {
        const std::string& words = texts[row];
        EXPECT_EQ(words.find("0000") != words.npos, row == Ui::nextHintIn) << words;
        // The first and last find agree only if "0000" occurs once or not at all. "00000" would
        // fail, being found at both 0 and 1.
        EXPECT_EQ(words.find("0000"), words.rfind("0000")) << words;
    }
}

TEST_P(Translation, KeepsTheEndingOfEachItemName) {
    // The ending is what is left of the whole name after the shown part: " *20*" for "empty oilcan
    // *20*".
    const auto ending = [](const TextTables& tables, Item item) {
        return tables.wholeName(item).substr(tables.shownName(item).size());
    };
    for (const Item item : allItems()) {
        EXPECT_EQ(ending(texts, item), ending(original, item)) << texts.wholeName(item);
        // A malformed ending is not split off but shown, as in "log *1", so a sign or a final
        // digit left in the shown name gives it away.
        EXPECT_THAT(texts.shownName(item), testing::Not(testing::ContainsRegex("[*$]|[ 0-9]$")));
    }
}

TEST_P(Translation, NamesEachItemApartButForTheThreePairs) {
    std::map<std::string_view, std::vector<Item>> itemsShownAs;
    for (const Item item : allItems()) {
        // The whole name, ending included, must lead back to its item even where two items are
        // shown alike.
        EXPECT_EQ(texts.itemNamed(texts.wholeName(item)), item) << texts.wholeName(item);
        itemsShownAs[texts.shownName(item)].push_back(item);
    }

    std::vector<std::vector<Item>> namesakes;
    for (const auto& [name, items] : itemsShownAs)
        if (items.size() > 1) namesakes.push_back(items);
    // The map sorts by the translated name, so the order of the pairs differs between languages.
    // Within a pair the items keep the order of `allItems`, which is why the inner lists are
    // strict.
    EXPECT_THAT(namesakes, UnorderedElementsAre(ElementsAre(invOldCoin1, invOldCoin2),
                                                ElementsAre(invMagicFishFoodSuperItem, invMagicFishFood),
                                                ElementsAre(invMagicFishSuperItem, invMagicFish)));
    // The letter V must stay a Latin V in every language.
    EXPECT_THAT(texts.shownName(invStoneV), testing::HasSubstr("V"));
    EXPECT_THAT(texts.shownName(invStoneVEncasedInRustedMetal), testing::HasSubstr("V"));
}

TEST_P(Translation, LeavesNoSentenceInEnglish) {
    // English would differ from itself nowhere, so every check below would fail.
    if (GetParam() == english) return;
    for (const Text text : allTexts()) EXPECT_NE(texts[text], original[text]);
    for (const Hint hint : allHints()) EXPECT_NE(texts[hint], original[hint]);
    // Starts at `newGame` because the game's title is the same in all languages.
    for (const Ui row : rowsFrom(Ui::newGame, Ui::cannotSave)) EXPECT_NE(texts[row], original[row]);
}

/// The English wrong-item texts read "The " and the name, so a name must not bring a capital or an article of its own.
TEST(TextTables, NameEnglishItemsAsBareLowerCaseNouns) {
    const TextTables texts(sourceFolder() / "text", english);
    for (const Item item : allItems()) {
        const std::string_view name = texts.shownName(item);
        const bool stoneV = item == invStoneV || item == invStoneVEncasedInRustedMetal;
        // The class for the two stones leaves out V, the one capital they may have.
        EXPECT_THAT(name, testing::Not(testing::ContainsRegex(stoneV ? "[A-UW-Z]" : "[A-Z]"))) << name;
        // The blank after the article lets words such as "album" or "antenna" pass.
        EXPECT_THAT(name, testing::Not(testing::ContainsRegex("^(a|an|the) "))) << name;
    }
}

TEST(TextTables, GiveEveryItemViewAndSpecialIconToOneItem) {
    const TextTables texts(sourceFolder() / "text", english);
    std::vector<int> views;
    std::vector<int> icons;
    for (const Item item : allItems()) {
        const auto name = ItemName::parse(texts.wholeName(item));
        if (name.itemView) views.push_back(*name.itemView);
        if (name.specialIcon) icons.push_back(*name.specialIcon);
    }
    // The numbers come in the order of the items, and `ElementsAre` checks that order as well: the
    // item with view 20 stands before those with 18 and 19. A number used twice or left out fails
    // too.
    EXPECT_THAT(views, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 20, 18, 19));
    EXPECT_THAT(icons, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

} // namespace
} // namespace vellmoor
