#pragma once

#include "scenes/common/GameScene.hpp"

namespace vellmoor {

/// The close look at a super item, laid over the dimmed scene with its origin in the middle. The satchel stays open
/// beneath it, so that the player can pick a tool and use it on the item.
class ItemView : public GameScene {
protected:
    struct Picture {
        std::string_view file;
        /// Cuts the thing out, if the file has no transparency of its own.
        std::string_view mask;
    };

    static constexpr bool hidden = false;

    ItemView(Game& game, Item subject);

    /// Darkens all that lies beneath it, and keeps every touch from it.
    Rectangle& addVeil();
    /// Holds pictures that were drawn larger than they are shown, lifted clear of the satchel.
    Group& addArt(double artScale, double y);
    static Image& picture(Group& group, Picture source, Vec2 at, bool shown = true);

    /// With `tool` selected, acts; otherwise as `describeUnlessMisused`.
    void combine(Item tool, Text description, const Action& action);
    /// Refuses any selected item but the view's own, which is in hand when the view opens.
    void describeUnlessMisused(Text description);
    [[nodiscard]] bool coinIsSelected() const { return isSelected(invOldCoin1) || isSelected(invOldCoin2); }

    /// Shows the result of some work, with a bounce.
    Animation springUp(Node& result);

private:
    Item subject;
};

} // namespace vellmoor
