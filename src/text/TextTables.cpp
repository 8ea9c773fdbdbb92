/*
 * Loads the four tables of one language and answers lookups by turning an enum value into a row
 * number. The row lists given to the tables fix what the files must hold, so once construction
 * succeeds, a listed id finds its row.
 */
#include "text/TextTables.hpp"

#include "text/ItemName.hpp"

#include <fmt/format.h>

#include <numeric>

namespace vellmoor {
namespace {

constexpr int rowOf(auto id) { return static_cast<int>(id); }

std::vector<int> rowsUpTo(int last) {
    std::vector<int> rows(static_cast<std::size_t>(last));
    std::iota(rows.begin(), rows.end(), 1);
    return rows;
}

// Gives 1 to 19 and 29 to 56, which is 47 rows. A `Ui` value added after `cannotSave` must take
// its place here, or loading fails at the file's extra row.
std::vector<int> uiRows() {
    auto rows = rowsUpTo(rowOf(Ui::cannotSave));
    std::erase_if(rows, [](int row) { return row > rowOf(Ui::nextHintIn) && row < rowOf(Ui::instructions); });
    return rows;
}

std::string fileName(std::string_view kind, Language language) {
    return fmt::format("text_{}_{}.txt", kind, language.code);
}

} // namespace

// The tables load in the order the class declares them, so of several bad files the exception
// names the first.
TextTables::TextTables(const std::filesystem::path& folder, Language language)
    : language_(language), uiTexts(folder / fileName("ui", language), {.rowNumbers = uiRows()}),
      gameTexts(folder / fileName("game", language), {.rowNumbers = rowsUpTo(textCount), .flagged = true}),
      hintTexts(folder / fileName("hints", language), {.rowNumbers = rowsUpTo(hintCount), .flagged = true}),
      itemNames(folder / fileName("invnames", language), {.rowNumbers = rowsUpTo(itemCount)}) {}

const std::string& TextTables::operator[](Ui id) const { return uiTexts.row(rowOf(id)).text; }

const std::string& TextTables::operator[](Text id) const { return gameTexts.row(rowOf(id)).text; }

const std::string& TextTables::operator[](Hint id) const { return hintTexts.row(rowOf(id)).text; }

bool TextTables::isClue(Text id) const { return gameTexts.row(rowOf(id)).flag; }

bool TextTables::hasSolution(Hint id) const { return hintTexts.row(rowOf(id)).flag; }

const std::string& TextTables::wholeName(Item item) const { return itemNames.row(rowOf(item)).text; }

std::string_view TextTables::shownName(Item item) const { return ItemName::parse(wholeName(item)).shown; }

// Rows are visited by rising number, so of two items with the same name the lower one is returned.
std::optional<Item> TextTables::itemNamed(std::string_view wholeName) const {
    for (const auto& [number, row] : itemNames.rows())
        if (row.text == wholeName) return static_cast<Item>(number);
    return std::nullopt;
}

} // namespace vellmoor
