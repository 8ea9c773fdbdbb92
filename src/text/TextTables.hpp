#pragma once

#include "text/Hint.hpp"
#include "text/Item.hpp"
#include "text/Language.hpp"
#include "text/Text.hpp"
#include "text/TextTable.hpp"
#include "text/Ui.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vellmoor {

/// Every word of the game in one language. To change the language, assign a newly loaded one.
class TextTables {
public:
    /// Loads the language's four tables from `folder`; throws `TextTableError` if one is missing or malformed.
    TextTables(const std::filesystem::path& folder, Language language);

    Language language() const { return language_; }

    const std::string& operator[](Ui id) const;
    const std::string& operator[](Text id) const;
    const std::string& operator[](Hint id) const;

    /// Whether the text points at something still to be solved, and so pops in cyan instead of gold.
    bool isClue(Text id) const;
    /// Whether the hint guide has a picture of the step's solution.
    bool hasSolution(Hint id) const;

    /// The name with its marker or digit, as the save file holds it; `ItemName` takes it apart.
    const std::string& wholeName(Item item) const;
    /// The name as the player reads it.
    std::string_view shownName(Item item) const;
    std::optional<Item> itemNamed(std::string_view wholeName) const;

private:
    Language language_;
    TextTable uiTexts;
    TextTable gameTexts;
    TextTable hintTexts;
    TextTable itemNames;
};

} // namespace vellmoor
