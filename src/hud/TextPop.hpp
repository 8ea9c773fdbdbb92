#pragma once

#include "hud/Hud.hpp"

namespace vellmoor {

class SlidingButton;

/// The band across the top of the screen that shows one game text at a time.
class TextPop {
public:
    /// Lines are kept clear of `closeButton` while it is there.
    TextPop(Game& game, Group& layer, const SlidingButton& closeButton);

    void show(Text text, PopOptions options);
    void showWrongItem();
    void release();
    void clear();
    std::optional<Text> last() const { return last_; }

private:
    std::string wording(Text text) const;
    /// Returns the height of the text, in units.
    double layOut(Text text);
    void fadeOut(Duration time, Duration delay);

    Game& game;
    Group& band;
    const SlidingButton& closeButton;
    std::optional<Text> last_;
    std::size_t wrongItemsTried = 0;
    Director director;
};

} // namespace vellmoor
