#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The lid of Grandpa's tool box, and the roll of electrical tape on it. A tap anywhere takes the tape.
class ToolBox : public CloseUp {
public:
    explicit ToolBox(Game& game) : CloseUp(game, "vm2_vm1_closeup_toolbox_bg.jpg") {
        Image& emptyLid = overlay("vm2_vm1_closeup_toolbox_tape.jpg", {434, 270}, gameData.toolboxTapeTaken);
        everywhere("toolBox").onTap([this, &emptyLid] {
            if (takeItem(gameData.toolboxTapeTaken, invElectricalTape, Text::electricalTapeTaken)) emptyLid.show();
        });
    }
};

} // namespace

std::unique_ptr<Scene> makeToolBox(Game& game) { return std::make_unique<ToolBox>(game); }

} // namespace vellmoor
