/*
 * Plays the memory game on the saved card states. turnUp holds the first card of a turn until the
 * second comes, then either writes both as matched or leaves their states as they were.
 */
#include "scenes/oldhouse/CardTable.hpp"

#include <algorithm>

namespace vellmoor {

std::string_view CardTable::faceOf(int card) {
    // Card 2 is the joker that went missing under the kids' bed.
    static constexpr std::array<std::string_view, cards> faces{
        "joker",     "joker",      "queendiamonds", "queendiamonds", "queenhearts", "queenhearts", "jackclubs",
        "jackclubs", "kinghearts", "kinghearts",    "kingspades",    "kingspades",  "jackspades",  "jackspades",
    };
    // Cards count from 1 and the array from 0; card 0 would wrap to a huge index, at which at()
    // throws.
    return faces.at(static_cast<std::size_t>(card - 1));
}

bool CardTable::isWon() const {
    return std::ranges::all_of(states, [](int state) { return state == matched; });
}

CardTable::Turn CardTable::turnUp(int card) {
    if (isMatched(card) || first == card) return Turn::ignored;
    if (!first) {
        first = card;
        return Turn::first;
    }
    const int partner = *first;
    // Released before the faces are compared, so a mismatch ends the turn too and the next card
    // begins a new one.
    first.reset();
    if (faceOf(partner) != faceOf(card)) return Turn::mismatch;
    for (const int each : {partner, card}) states.at(static_cast<std::size_t>(each - 1)) = matched;
    return isWon() ? Turn::won : Turn::pair;
}

} // namespace vellmoor
