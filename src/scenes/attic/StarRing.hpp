#pragma once

#include <algorithm>
#include <array>
#include <vector>

namespace vellmoor {

/// The rules of the ring of eight stars inside the magician's hat, numbered clockwise from the one on the right. Five
/// of them are lit, one at a time, and the five are judged together: right only in the order in which the fed fish
/// swam to them.
class StarRing {
public:
    static constexpr int stars = 8;
    static constexpr std::size_t traced = 5;
    static constexpr std::array<int, traced> fishOrder{8, 2, 6, 3, 4};

    enum class Verdict { notYet, solved, wrong };

    /// A star lights once, and none while the five to be judged are waiting for it.
    [[nodiscard]] bool canLight(int star) const { return lit_.size() < traced && !isLit(star); }
    [[nodiscard]] bool isLit(int star) const { return std::ranges::find(lit_, star) != lit_.end(); }
    void light(int star) {
        if (canLight(star)) lit_.push_back(star);
    }
    void clear() { lit_.clear(); }
    [[nodiscard]] const std::vector<int>& lit() const { return lit_; }

    /// Until the fish has shown the order, nobody knows it, and the right order is as wrong as any other.
    [[nodiscard]] Verdict judge(bool fishFed) const {
        if (lit_.size() < traced) return Verdict::notYet;
        return fishFed && std::ranges::equal(lit_, fishOrder) ? Verdict::solved : Verdict::wrong;
    }

private:
    std::vector<int> lit_;
};

} // namespace vellmoor
