#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace vellmoor {

/// The game's one source of chance. The same seed gives the same game with every compiler.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// A whole number; both ends are possible.
    int between(int lowest, int highest) {
        return lowest + static_cast<int>(next() % static_cast<std::uint64_t>(highest - lowest + 1));
    }
    double real(double from, double to) { return from + (to - from) * static_cast<double>(next() >> 11U) * 0x1p-53; }

    const auto& pick(const auto& list) { return list[between(0, static_cast<int>(std::size(list)) - 1)]; }

    void shuffle(auto& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[between(0, i)]);
    }

private:
    /// SplitMix64.
    std::uint64_t next() {
        std::uint64_t bits = state += 0x9e3779b97f4a7c15U;
        bits = (bits ^ (bits >> 30U)) * 0xbf58476d1ce4e5b9U;
        bits = (bits ^ (bits >> 27U)) * 0x94d049bb133111ebU;
        return bits ^ (bits >> 31U);
    }

    std::uint64_t state;
};

} // namespace vellmoor
