#pragma once

#include <optional>

namespace vellmoor {

/// The rules of a tray of look-alikes: one cell is held at a time, and the next cell chosen is judged with it
/// against the one pair that is truly alike. A judged pair lets go of both.
class MatchTwo {
public:
    struct Pair {
        int first;
        int second;
    };

    enum class Outcome {
        /// Nothing was held; now this cell is.
        held,
        /// The held cell was chosen again, and put back.
        letGo,
        /// The two are the pair.
        matched,
        /// The two only look alike.
        mismatched,
    };

    explicit constexpr MatchTwo(Pair pair) : pair(pair) {}

    constexpr Outcome choose(int cell) {
        if (!holding) {
            holding = cell;
            return Outcome::held;
        }
        const int other = *holding;
        holding.reset();
        if (other == cell) return Outcome::letGo;
        return isPair(other, cell) ? Outcome::matched : Outcome::mismatched;
    }

    [[nodiscard]] constexpr std::optional<int> held() const { return holding; }

private:
    [[nodiscard]] constexpr bool isPair(int one, int two) const {
        return (one == pair.first && two == pair.second) || (one == pair.second && two == pair.first);
    }

    Pair pair;
    std::optional<int> holding;
};

} // namespace vellmoor
