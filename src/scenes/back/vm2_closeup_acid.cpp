#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The shelf of chemicals. Only the sulfuric acid is of any use.
class AcidShelf : public CloseUp {
public:
    explicit AcidShelf(Game& game) : CloseUp(game, "vm2_closeup_acid_bg.jpg") {
        everywhere("shelf").onTap([this] {
            if (takeItem(gameData.sulfuricAcidTaken, invSulfuricAcid, Text::acidTaken)) acid.hide();
            else popText(Text::otherChemicals);
        });
        if (!gameData.alarmClockGivenToGrandpa) playLoopingSFX("vm2_sfx_outside_lab", 0.2);
    }

private:
    Image& acid = overlay("vm2_closeup_acid_acid.jpg", {579, 320}, !gameData.sulfuricAcidTaken);
};

} // namespace

std::unique_ptr<Scene> makeAcidShelf(Game& game) { return std::make_unique<AcidShelf>(game); }

} // namespace vellmoor
