/*
 * Translates items to their enumerators' names and back through an array worked out at compile
 * time. Item values start at 1 and array positions at 0, hence the shifts by one.
 */
#include "text/Item.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace vellmoor {
namespace {

/// The compiler spells the enumerator out in this function's signature, which spares a second list of the names.
template <Item item>
constexpr std::string_view spelling() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    // For an enumerator `invLamp` the signature holds `Item::invLamp`; skipping the two colons and
    // stopping at the first `;` or `]` leaves `invLamp`.
    constexpr auto start = signature.find("::inv");
    static_assert(start != std::string_view::npos, "Items are numbered without a gap, and named inv...");
    constexpr auto rest = signature.substr(start + 2);
    return rest.substr(0, rest.find_first_of(";]"));
}

template <int... index>
constexpr auto spellings(std::integer_sequence<int, index...>) {
    return std::array{spelling<static_cast<Item>(index + 1)>()...};
}

constexpr auto identifiers = spellings(std::make_integer_sequence<int, itemCount>{});

} // namespace

// A value of 0 wraps round to a huge index, so `at` throws for it as for one past the end.
std::string_view identifierOf(Item item) { return identifiers.at(static_cast<std::size_t>(item) - 1); }

std::optional<Item> itemFromIdentifier(std::string_view identifier) {
    const auto found = std::ranges::find(identifiers, identifier);
    if (found == identifiers.end()) return std::nullopt;
    return static_cast<Item>(found - identifiers.begin() + 1);
}

} // namespace vellmoor
