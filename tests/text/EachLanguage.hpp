#pragma once

#include "text/TextTables.hpp"

#include <gmock/gmock.h>

#include <ostream>
#include <ranges>

namespace vellmoor {

inline void PrintTo(const Language& language, std::ostream* out) { *out << language.code; }

/// The identifiers from `first` to `last`, both included.
template <typename Id>
auto rowsFrom(Id first, Id last) {
    return std::views::iota(static_cast<int>(first), static_cast<int>(last) + 1) |
           std::views::transform([](int row) { return static_cast<Id>(row); });
}

inline auto allItems() { return rowsFrom(Item{1}, Item{itemCount}); }
inline auto allTexts() { return rowsFrom(Text{1}, Text{textCount}); }
inline auto allHints() { return rowsFrom(Hint{1}, Hint{hintCount}); }
inline auto allUi() {
    return rowsFrom(Ui::gameTitle, Ui::flipTutorialDesktop) |
           std::views::filter([](Ui row) { return row <= Ui::nextHintIn || row >= Ui::instructions; });
}

/// Runs a test on the game's own tables, once for each language.
class EachLanguage : public testing::TestWithParam<Language> {
protected:
    const TextTables texts{VELLMOOR_SOURCE_DIR "/text", GetParam()};
};

} // namespace vellmoor
