#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace vellmoor {

/// One of the languages that the game is written in.
struct Language {
    std::string_view code;    ///< As in the settings file and in the names of the text tables.
    std::string_view ownName; ///< What its speakers call it.

    constexpr bool operator==(const Language&) const = default;
};

/// In the order of the language screen.
inline constexpr auto supportedLanguages = std::to_array<Language>({
    {"en", "English"},
    {"es", "Español"},
    {"fr", "Français"},
    {"de", "Deutsch"},
    {"it", "Italiano"},
    {"nb", "Norsk"},
    {"sv", "Svenska"},
    {"zh_Hans", "简体中文"},
    {"ja", "日本語"},
    {"ru", "Русский"},
    {"nl", "Nederlands"},
    {"da", "Dansk"},
});

inline constexpr Language english = supportedLanguages.front();

/// The language with exactly this code: "fr" is French, but "fr_CA" is none.
constexpr std::optional<Language> languageFromCode(std::string_view code) {
    const auto found = std::ranges::find(supportedLanguages, code, &Language::code);
    if (found == supportedLanguages.end()) return std::nullopt;
    return *found;
}

} // namespace vellmoor
