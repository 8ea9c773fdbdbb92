/*
 * Shows the watered bed with the drip over it, and leaves the taking of the potato to
 * PickupCloseUp, which gets the details from the record below.
 */
#include "scenes/back/Water.hpp"
#include "scenes/common/PickupCloseUp.hpp"

namespace vellmoor {
namespace {

// The flag is given as a pointer to member, so this constant needs no GameData object.
constexpr Pickup potato{.background = "vm2_closeup_gardenwet_bg.jpg",
                        .emptyPlace = "vm2_closeup_gardenwet_potato.jpg",
                        .at = {488, 470},
                        .taken = &GameData::wetGardenPotatoTaken,
                        .item = invPotato,
                        .text = Text::potatoTaken};

/// The watered vegetable bed and its potatoes.
class WetGarden : public PickupCloseUp {
public:
    explicit WetGarden(Game& game) : PickupCloseUp(game, potato) {
        hear(crickets, 0.2);
        addGardenDrip(*this);
    }
};

} // namespace

std::unique_ptr<Scene> makeWetGarden(Game& game) { return std::make_unique<WetGarden>(game); }

} // namespace vellmoor
