#pragma once

#include "scenes/common/Place.hpp"

namespace vellmoor {

struct Pickup {
    /// Shows the item.
    std::string_view background;
    /// Shows its place empty, and is the hotspot, named "item".
    std::string_view emptyPlace;
    Vec2 at;
    bool GameData::*taken;
    Item item;
    Text text;
    /// Declares what is heard there: mostly the room's loops, more quietly. Silence if null.
    void (*soundscape)(GameScene&) = nullptr;
};

/// A close-up that holds one item to take, and nothing else. An area lists it as `scenes.add<PickupCloseUp>(name,
/// row)`.
class PickupCloseUp : public CloseUp {
public:
    PickupCloseUp(Game& game, const Pickup& pickup);
};

} // namespace vellmoor
