#include "platform/LetteringTexture.hpp"
#include "satchel/HintPage.hpp"
#include "text/EachLanguage.hpp"

namespace vellmoor {
namespace {

/// The room that a screen gives a text.
struct Box {
    double typeSize;
    double width;
    int lines;
};

// A pop is at its narrowest beside the close button.
constexpr Box pop{16, 350, 4};
constexpr Box itemLabel{15, 300, 1};
constexpr Box headline{80, 900, 1};
constexpr Box photoCaption{24, 420, 1};
// The type beside a picture button shrinks to fit, and is hard to read below this size.
constexpr Box besideButton{24, 255, 1};

std::string_view trimmedRight(std::string_view line) { return line.substr(0, line.find_last_not_of(" \n") + 1); }

/// Sets every row in the real fonts.
class Typesetting : public EachLanguage {
protected:
    LetteringTexture set(std::string_view words, Box box) const {
        const Font font{GetParam() == english ? "Cochin" : "", std::string(GetParam().code)};
        return {words, {font, box.typeSize, box.width}};
    }

    void expectFits(std::string_view words, Box box) const {
        const LetteringTexture lettering = set(words, box);
        EXPECT_EQ(lettering.missingGlyphs(), 0) << words;
        EXPECT_LE(lettering.lineCount(), box.lines) << words;
    }

    void expectFit(const std::vector<Ui>& rows, Box box) const {
        for (const Ui row : rows) expectFits(texts[row], box);
    }
};

INSTANTIATE_TEST_SUITE_P(, Typesetting, testing::ValuesIn(supportedLanguages), testing::PrintToStringParamName());

TEST_P(Typesetting, GameTextsFitThePopAndTheNewspaper) {
    for (const Text text : allTexts()) expectFits(texts[text], pop);
    expectFits(texts[Text::newspaperHeadline], headline);
    expectFits(texts[Text::newspaperCaption], photoCaption);
}

TEST_P(Typesetting, HintsFitTheGuide) {
    for (const Hint hint : allHints()) {
        const LetteringTexture lettering = set(texts[hint], {HintPage::typeSize, HintPage::width});
        EXPECT_EQ(lettering.missingGlyphs(), 0) << texts[hint];
        EXPECT_LE(lettering.size().y, HintPage::height(texts.hasSolution(hint))) << texts[hint];
    }
}

TEST_P(Typesetting, ItemNamesFitTheSatchelsLabel) {
    for (const Item item : allItems()) expectFits(texts.shownName(item), itemLabel);
}

TEST_P(Typesetting, CaptionsFitTheirButtonsAndPanels) {
    using enum Ui;
    for (const Ui row : {start, continueGame, instructions, otherGames, options, mainMenu})
        expectFits("(" + texts[row] + ")", besideButton);
    expectFit({resetGame, selectLanguage, credits, ok, cancel}, {34, 330, 1});
    expectFit({musicVolume, soundVolume}, {28, 300, 2});
    expectFit({showSolution}, {30, 450, 1});
    expectFit({newJournalEntry}, {16, 250, 1});
    expectFit({superItemHeading, continuePromptTouch, continuePromptDesktop}, {17, 350, 1});
    expectFit({superItemBody}, {17, 350, 2});
    expectFit({otherGamesHeaderTouch, otherGamesHeaderDesktop}, {30, 650, 2});
    expectFit({cannotSave}, {15, 450, 3}); // The folder goes on a line below.
    // Whatever else there is goes across the screen, as the instructions do.
    for (const Ui row : allUi()) expectFits(texts[row], {30, 700, 3});
}

/// Chinese and Japanese may break between any two characters, but no language starts a line with a closing mark or
/// ends one with an opening mark. Which way a quotation mark faces depends on the language.
TEST_P(Typesetting, BreaksLinesWhereTheLanguageAllows) {
    std::vector<std::string_view> neverFirst = {",",  ".",  "!",  "?",  ":",  ";",  ")",  "\u00A0", "、", "。",
                                                "，", "．", "！", "？", "：", "；", "」", "』",     "）", "ー",
                                                "ッ", "っ", "ャ", "ュ", "ョ", "ゃ", "ゅ", "ょ"};
    std::vector<std::string_view> neverLast = {"(", "「", "『", "（"};
    if (GetParam().code == "zh_Hans") {
        neverFirst.insert(neverFirst.end(), {"”", "’"});
        neverLast.insert(neverLast.end(), {"“", "‘"});
    }
    const auto expectBreaksAllowed = [&](std::string_view words, Box box) {
        const LetteringTexture lettering = set(words, box);
        const std::vector<std::string_view> lines = lettering.lines();
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            const std::string_view last = trimmedRight(lines[i]);
            for (const std::string_view mark : neverLast) EXPECT_FALSE(last.ends_with(mark)) << words;
            for (const std::string_view mark : neverFirst) EXPECT_FALSE(lines[i + 1].starts_with(mark)) << words;
        }
    };
    for (const Text text : allTexts()) expectBreaksAllowed(texts[text], pop);
    for (const Hint hint : allHints()) expectBreaksAllowed(texts[hint], {HintPage::typeSize, HintPage::width, 99});
}

/// Chinese and Japanese have no blanks to break at, so a pop that fits might only be running off the screen.
TEST_P(Typesetting, LongTextsWrap) { EXPECT_GT(set(texts[Text::storySettingOff], pop).lineCount(), 1); }

} // namespace
} // namespace vellmoor
