#include "scenes/ground/MancalaBoard.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace vellmoor {
namespace {

constexpr auto w = MancalaBoard::Colour::white;
constexpr auto b = MancalaBoard::Colour::black;

} // namespace

// The ring on the sign: top row w b w w b; the middle rows b b and b w; bottom row w w b w b.
const std::array<MancalaBoard::Colour, MancalaBoard::stones> MancalaBoard::pattern{w, b, w, w, b, b, b,
                                                                                   b, w, w, w, b, w, b};

MancalaBoard::Colour MancalaBoard::colourIn(int pit) const {
    const auto stone = std::ranges::find(pits_, pit);
    if (stone == pits_.end()) throw std::out_of_range("no stone in that pit");
    return colourOf(static_cast<int>(stone - pits_.begin()) + 1);
}

bool MancalaBoard::showsPattern() const {
    for (int pit = 1; pit <= stones; ++pit)
        if (colourIn(pit) != pattern.at(pit - 1)) return false;
    return true;
}

void MancalaBoard::swap(int stone, int other) { std::swap(pits_.at(stone - 1), pits_.at(other - 1)); }

} // namespace vellmoor
