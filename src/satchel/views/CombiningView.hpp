#pragma once

#include "satchel/views/ItemView.hpp"

namespace vellmoor {

/// A tool used on the item in view, which turns one of the two into something new.
struct Combination {
    /// The item in view.
    Item subject;
    Item tool;
    /// What leaves the satchel, which stays open. Most tools are spent; a knife is not.
    std::optional<Item> usedUp;
    /// How long the spent tool stays on show in the satchel: it is spent in the tap all the same.
    Duration spentAfter{};
    /// Where the item takes the tool, and what a play script calls it.
    std::string_view spot;
    Vec2 at;
    Vec2 size;
    /// What the item says of itself until then.
    Text description;
    bool GameData::*done;
    std::optional<Hint> step;
    /// What the satchel shows changed, into what, after how long, and when the new thing is heard arriving there.
    Item changed;
    Item result;
    Duration shown;
    Duration heard;
    std::string_view sound;
};

/// The view of an item that a tool changes. What the tool spends, changes and saves is the view's row of
/// `combinations`; the view itself only plays the work.
class CombiningView : public ItemView {
protected:
    CombiningView(Game& game, const Combination& row);

    /// Plays the work, once it is saved and its sound has begun.
    virtual void showWork() = 0;

    const Combination& combination;

private:
    void work();
    /// Changes the item at once, but lets the satchel show it only later.
    void changeInSatchel();
};

} // namespace vellmoor
