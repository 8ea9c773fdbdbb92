#pragma once

#include "engine/Group.hpp"
#include "engine/Sprite.hpp"
#include "hud/SlidingButton.hpp"
#include "runtime/Screen.hpp"

namespace vellmoor {

/// The look and the movements of the buttons around the edge of the screen. `Hud` says what they do.
class HudButtons {
public:
    HudButtons(const Screen& screen, Group& layer);

    void fadeBackButtonTo(double alpha);
    void showSatchelOpen(bool open);

    // The tools are the map and the magnifying glass, which rise out of the open satchel.

    void raiseTools();
    void lowerTools();
    void showTools(bool shown);
    bool mapIsRaised() const;
    bool hintIsRaised() const;

private:
    /// The y of a point this many units above the bottom of the safe area.
    double above(double units) const;
    Image& addButton(std::string_view stem, Vec2 at, Vec2 anchor = {0.5, 0.5});
    Image& addBackButton();
    Sprite& addSatchelButton();
    void moveTools(double mapHeight, double hintHeight, Ease ease);

    const Screen& screen;
    const double u;
    Group& layer;
    Director toolDirector{layer.engine};
    Director backDirector{layer.engine};

public:
    // From the bottom of the pile to the top.
    Image& back;
    SlidingButton menu;
    Group& magnifier; ///< `HintCountdown` draws it.
    SlidingButton hint;
    SlidingButton map;
    Sprite& satchelSprite;
    SlidingButton satchel;
    SlidingButton previous;
    SlidingButton next;
    SlidingButton close;
};

} // namespace vellmoor
