#pragma once

namespace vellmoor {

/// The steps of the hint guide, in the order in which it offers them. The values are the rows of
/// `text/text_hints_*.txt`.
enum class Hint {
    blowLeaves = 1,
    bowlWithStatue = 2,
    openGnome = 3,
    postMailer = 36,
    giveDeed = 120,
};

inline constexpr int hintCount = static_cast<int>(Hint::giveDeed);

} // namespace vellmoor
