#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The parched vegetable bed, where nothing has come up but a blender.
class DryGarden : public CloseUp {
public:
    explicit DryGarden(Game& game) : CloseUp(game, "vm2_closeup_gardendry_bg.jpg") {
        hear(crickets, 0.2);
        Image& blender = touchableOverlay("blender", "vm2_closeup_gardendry_blender.jpg", {607, 298},
                                          !gameData.dryGardenBlenderTaken);
        blender.onTap([this, &blender] {
            if (takeItem(gameData.dryGardenBlenderTaken, invBlender, Text::blenderTaken)) blender.hide();
            else popText(Text::gardenDry);
        });
    }
};

} // namespace

std::unique_ptr<Scene> makeDryGarden(Game& game) { return std::make_unique<DryGarden>(game); }

} // namespace vellmoor
