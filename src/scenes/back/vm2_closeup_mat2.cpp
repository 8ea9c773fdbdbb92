/*
 * Shows the spot under the mat and its sounds; PickupCloseUp handles the coin, using the record
 * below.
 */
#include "scenes/back/BackSounds.hpp"
#include "scenes/common/PickupCloseUp.hpp"

namespace vellmoor {
namespace {

// The taken flag belongs to this coin alone, while the text does not name which coin it is.
constexpr Pickup coin{.background = "vm2_closeup_mat2_bg.jpg",
                      .emptyPlace = "vm2_closeup_mat2_coin.jpg",
                      .at = {485, 314},
                      .taken = &GameData::oldCoin1Taken,
                      .item = invOldCoin1,
                      .text = Text::oldCoinTaken};

/// The coin that the welcome mat hid.
class FlippedMat : public PickupCloseUp {
public:
    explicit FlippedMat(Game& game) : PickupCloseUp(game, coin) {
        hear(crickets, 0.2);
        hear(frogs, 0.2); // The patio's level.
        // Tested once, on entry: the drip is left out after the repair.
        if (!gameData.downspoutRepaired) hear("vm2_sfx_downspout_dripping", 0.2);
    }
};

} // namespace

std::unique_ptr<Scene> makeFlippedMat(Game& game) { return std::make_unique<FlippedMat>(game); }

} // namespace vellmoor
