#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// Where the clock's cord comes down the wall, worn through to the copper. Wound with electrical tape, it carries the
/// current again, and the clock above it wakes.
class FrayedWires : public CloseUp {
public:
    explicit FrayedWires(Game& game) : CloseUp(game, "vm2_vm1_closeup_frayedwires_bg.jpg") {
        everywhere("wires").onTap([this] {
            if (!gameData.frayedWiresTaped) useItem(invElectricalTape, Text::frayedWires, [this] { tape(); });
        });
    }

private:
    void tape() {
        useUp(invElectricalTape, Hint::tapeWires, gameData.frayedWiresTaped);
        playSFX("vm2_vm1_sfx_tape_wire");
        wrapping.show();
        // The clock is heard to start above: the view goes up to it by itself.
        after(500ms, [this] { leave(vm2_vm1_closeup_cuckoo); }).holdingBusy();
    }

    Image& wrapping = overlay("vm2_vm1_closeup_frayedwires_tape.jpg", {510, 285}, gameData.frayedWiresTaped);
};

} // namespace

std::unique_ptr<Scene> makeFrayedWires(Game& game) { return std::make_unique<FrayedWires>(game); }

} // namespace vellmoor
