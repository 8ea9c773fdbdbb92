#include "scenes/back/BackSounds.hpp"
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The bed of the drained pond, where the ship's wheel lies among the puddles.
class DryPond : public CloseUp {
public:
    explicit DryPond(Game& game) : CloseUp(game, bed) {
        hear(crickets, 0.2);
        hear(frogs, 0.8); // The bridge's level.
        // Only the puddles ripple: a still copy covers the mud.
        background.filter = Filter::wobble(10);
        masked(addImage(bed, sceneCentre, sceneArtSize), "vm2_closeup_drypond_mask1.jpg");
        Image& wheel = masked(overlay("vm2_closeup_drypond_bg2.jpg", sceneCentre, !gameData.shipWheelTaken),
                              "vm2_closeup_drypond_mask2.jpg");

        everywhere("wheel").onTap([this, &wheel] {
            if (takeItem(gameData.shipWheelTaken, invShipsWheel, Text::shipsWheelTaken)) wheel.hide();
        });
    }

private:
    static constexpr std::string_view bed = "vm2_closeup_drypond_bg1.jpg";
};

} // namespace

std::unique_ptr<Scene> makeDryPond(Game& game) { return std::make_unique<DryPond>(game); }

} // namespace vellmoor
