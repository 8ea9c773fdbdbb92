#pragma once

#include "engine/Group.hpp"
#include "engine/Sprite.hpp"
#include "text/Item.hpp"

namespace vellmoor {

class Game;

/// An item in the satchel's row, as it looks at the moment it is made.
class ItemIcon : public Group {
public:
    /// `sheet` holds the pictures of all but the special items.
    ItemIcon(Engine& engine, const Game& game, const Sheet& sheet, Item item, std::function<void()> tapped);

    void setHighlighted(bool highlighted) { highlight->show(highlighted); }

    const Item item;

private:
    Image* highlight;
};

} // namespace vellmoor
