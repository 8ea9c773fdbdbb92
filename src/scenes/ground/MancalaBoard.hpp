#pragma once

#include <array>

namespace vellmoor {

/// The rules of the living-room mancala: fourteen stones, seven white and seven black, in the fourteen pits round
/// the board's edge. Any two stones may change places; the board shows its pattern when the colours, pit by pit,
/// are those of the ring on the mini golf's sign.
class MancalaBoard {
public:
    static constexpr int stones = 14;
    enum class Colour { white, black };
    /// The pit of each stone, stone 1 first; pits count along the top row from the left, then the left and right
    /// ends of the two middle rows, then along the bottom.
    using Pits = std::array<int, stones>;

    /// Stones 1 to 7 are white, 8 to 14 black.
    static constexpr Colour colourOf(int stone) { return stone <= 7 ? Colour::white : Colour::black; }
    static const std::array<Colour, stones> pattern;

    explicit MancalaBoard(const Pits& pits) : pits_(pits) {}

    [[nodiscard]] const Pits& pits() const { return pits_; }
    [[nodiscard]] int pitOf(int stone) const { return pits_.at(stone - 1); }
    [[nodiscard]] Colour colourIn(int pit) const;
    [[nodiscard]] bool showsPattern() const;

    /// The two stones change pits.
    void swap(int stone, int other);

private:
    Pits pits_;
};

} // namespace vellmoor
