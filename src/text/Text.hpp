#pragma once

namespace vellmoor {

/// The texts that pop up while the game is played. The values are the rows of `text/text_game_*.txt`.
enum class Text {
    // A wrong item
    itemHasNoEffect = 1,
    itemWontWork = 2,
    trySomethingElse = 3,
};

inline constexpr int textCount = 3;

} // namespace vellmoor
