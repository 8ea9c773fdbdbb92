#pragma once

#include "runtime/GameData.hpp"

namespace vellmoor {

/// Numbered as in the saved game.
enum class Paint { none, red, blue, yellow };

inline constexpr std::array paints{Paint::red, Paint::blue, Paint::yellow};

/// The rules of the spray booth: where paint lands, on the cue ball or on what covers it. They work on the story's own
/// slots.
class PaintJob {
public:
    enum class Region { top, upperStar, lowerStar, bottom };
    /// The stencils count as two, since the shield can cover their lower half.
    enum class Cover { shield, upperStencils, lowerStencils };

    static constexpr std::array regions{Region::top, Region::upperStar, Region::lowerStar, Region::bottom};
    static constexpr std::array covers{Cover::shield, Cover::upperStencils, Cover::lowerStencils};

    explicit PaintJob(GameData& story) : story(story) {}

    /// A new coat replaces the old one on the ball, and adds to the stains on the covers.
    void spray(Paint paint);
    /// Cleans everything, and puts the covers away.
    void wash();

    [[nodiscard]] Paint paintOn(Region region) const;
    /// The ball looks like the one that the juggling seal has lost.
    [[nodiscard]] bool isDone() const;

    /// Whether a spray would land on this cover as things stand.
    [[nodiscard]] bool catchesSpray(Cover cover) const;
    [[nodiscard]] bool isStained(Cover cover, Paint paint) const;
    [[nodiscard]] Paint lastStain(Cover cover) const;

private:
    [[nodiscard]] bool isExposed(Region region) const;

    GameData& story;
};

} // namespace vellmoor
