#pragma once

#include "folders/BuildFolders.hpp"
#include "text/TextTables.hpp"

#include <gmock/gmock.h>

#include <ostream>
#include <vector>

namespace vellmoor {

inline void PrintTo(const Language& language, std::ostream* out) { *out << language.code; }

/// The identifiers from `first` to `last`, both included.
template <typename Id>
std::vector<Id> rowsFrom(Id first, Id last) {
    std::vector<Id> rows;
    for (int row = static_cast<int>(first); row <= static_cast<int>(last); ++row) rows.push_back(static_cast<Id>(row));
    return rows;
}

inline auto allItems() { return rowsFrom(Item{1}, Item{itemCount}); }
inline auto allTexts() { return rowsFrom(Text{1}, Text{textCount}); }
inline auto allHints() { return rowsFrom(Hint{1}, Hint{hintCount}); }
inline auto allUi() {
    std::vector<Ui> rows = rowsFrom(Ui::gameTitle, Ui::cannotSave);
    std::erase_if(rows, [](Ui row) { return row > Ui::nextHintIn && row < Ui::instructions; });
    return rows;
}

/// Runs a test on the game's own tables, once for each language.
class EachLanguage : public testing::TestWithParam<Language> {
protected:
    const TextTables texts{sourceFolder() / "text", GetParam()};
};

} // namespace vellmoor
