#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The game room's door, close, with an empty socket where its knob should be. The glass knob fits it.
class DoorknobSocket : public CloseUp {
public:
    explicit DoorknobSocket(Game& game) : CloseUp(game, "vm2_closeup_doorknob_bg.jpg") {
        knob.onTap([this] {
            if (!gameData.gameRoomDoorknobFitted) useItem(invGlassDoorknob, Text::doorknobMissing, [this] { fit(); });
        });
    }

private:
    void fit() {
        useUp(invGlassDoorknob, gameData.gameRoomDoorknobFitted);
        playSFX("vm2_sfx_place_doorhandle");
        knob.show();
        after(500ms, [this] { leave(vm2_turningroom); }).holdingBusy();
    }

    Image& knob =
        touchableOverlay("knob", "vm2_closeup_doorknob_knob.jpg", {584, 271}, gameData.gameRoomDoorknobFitted);
};

} // namespace

std::unique_ptr<Scene> makeDoorknobSocket(Game& game) { return std::make_unique<DoorknobSocket>(game); }

} // namespace vellmoor
