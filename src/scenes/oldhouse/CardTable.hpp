#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace vellmoor {

/// The rules of the parlour's memory game: fourteen cards, seven pairs, always laid the same way. Two are turned up
/// a turn; a pair that matches stays up for good, any other pair goes face down again. A matched card's saved state
/// is `matched`; every other value lies face down.
class CardTable {
public:
    static constexpr int cards = 14;
    static constexpr int matched = 2;
    using States = std::array<int, cards>;

    enum class Turn {
        /// The card lies face up already, matched or waiting for its partner.
        ignored,
        /// The first card of a turn; the next one is judged with it.
        first,
        /// The second matched the first, and both stay up.
        pair,
        /// The same, and it was the last pair.
        won,
        /// The second was not the first's partner, and both go face down again.
        mismatch,
    };

    /// What card 1 to 14 shows on its face. Two cards match when they show the same.
    [[nodiscard]] static std::string_view faceOf(int card);

    /// Plays on the saved states, which a match writes at once.
    explicit CardTable(States& states) : states(states) {}

    [[nodiscard]] bool isMatched(int card) const { return states.at(static_cast<std::size_t>(card - 1)) == matched; }
    [[nodiscard]] bool isWon() const;
    /// The card turned up first in this turn, while it waits for its partner.
    [[nodiscard]] std::optional<int> held() const { return first; }

    Turn turnUp(int card);

private:
    States& states;
    std::optional<int> first;
};

} // namespace vellmoor
