#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The bare brass hub on the turning room's wall, waiting for a ship's wheel. Once the wheel is on, the room turns.
class ShipWheelMount : public CloseUp {
public:
    explicit ShipWheelMount(Game& game) : CloseUp(game, "vm2_closeup_shipwheel_bg.jpg") {
        wheel.onTap([this] {
            if (!gameData.shipWheelMounted) useItem(invShipsWheel, Text::wheelMountBare, [this] { mount(); });
        });
    }

private:
    void mount() {
        useUp(invShipsWheel, gameData.shipWheelMounted);
        wheel.show();
        playSFX("vm2_sfx_place_shipwheel");
        after(500ms, [this] { leave(vm2_turningroom); }).holdingBusy();
    }

    Image& wheel = touchableOverlay("wheel", "vm2_closeup_shipwheel_wheel.jpg", {483, 326}, gameData.shipWheelMounted);
};

} // namespace

std::unique_ptr<Scene> makeShipWheelMount(Game& game) { return std::make_unique<ShipWheelMount>(game); }

} // namespace vellmoor
