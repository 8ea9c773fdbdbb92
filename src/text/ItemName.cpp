/*
 * Splits a whole name at its last blank and reads the ending as a marker or digit, or shows the
 * name whole if it is neither.
 */
#include "text/ItemName.hpp"

#include <charconv>

namespace vellmoor {
namespace {

/// The number in `word`, if the word is nothing but `prefix`, digits and `suffix`.
std::optional<int> numberBetween(std::string_view word, std::string_view prefix, std::string_view suffix) {
    if (!word.starts_with(prefix)) return std::nullopt;
    word.remove_prefix(prefix.size());

    const char* const end = word.data() + word.size();
    int number = 0;
    const auto [rest, error] = std::from_chars(word.data(), end, number);
    // For "*12$" with the suffix "*", 12 is read but "$" is left over, so there is no number.
    // `from_chars` accepts a minus sign, hence the test for negatives.
    if (error != std::errc{} || number < 0 || std::string_view(rest, end) != suffix) return std::nullopt;
    return number;
}

} // namespace

ItemName ItemName::parse(std::string_view wholeName) {
    const auto blank = wholeName.rfind(' ');
    const auto ending = blank == std::string_view::npos ? std::string_view{} : wholeName.substr(blank + 1);

    // Only a single digit marks a look-alike, so a name ending in " 66" keeps it.
    ItemName name{.shown = wholeName,
                  .itemView = numberBetween(ending, "*", "*"),
                  .specialIcon = numberBetween(ending, "*", "$"),
                  .lookAlike = ending.size() == 1 ? numberBetween(ending, "", "") : std::nullopt};
    // `blank` is a real position here, since an empty ending gives no number.
    if (name.itemView || name.specialIcon || name.lookAlike) name.shown = wholeName.substr(0, blank);
    return name;
}

} // namespace vellmoor
