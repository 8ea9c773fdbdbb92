#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The mouse hole in the skirting by the study door, close, and the dark beyond it. Something small enough to go
/// through could work the latch from the study's side.
class MouseHole : public CloseUp {
public:
    explicit MouseHole(Game& game) : CloseUp(game, "vm2_vm1_closeup_mousehole_bg.jpg") {
        everywhere("mouseHole").onTap([this] {
            if (!gameData.woundMouseReleased)
                useItem(invWoundMechanicalMouse, Text::mouseHole, [this] { sendTheMouseIn(); });
        });
    }

private:
    /// The room shows the run: the mouse is let go here, and the view goes back to watch it.
    void sendTheMouseIn() {
        useUp(invWoundMechanicalMouse, Hint::sendMouseIntoHole, gameData.woundMouseReleased);
        after(200ms, [this] { leave(vm2_vm1_aroundcorner); }).holdingBusy();
    }
};

} // namespace

std::unique_ptr<Scene> makeMouseHole(Game& game) { return std::make_unique<MouseHole>(game); }

} // namespace vellmoor
