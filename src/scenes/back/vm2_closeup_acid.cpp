#include "scenes/back/BackSounds.hpp"
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The shelf of chemicals. Only the sulfuric acid is of any use.
class AcidShelf : public CloseUp {
public:
    explicit AcidShelf(Game& game) : CloseUp(game, "vm2_closeup_acid_bg.jpg") {
        if (!gameData.alarmClockGivenToGrandpa) hear(labHum, 0.2);
        else if (gameData.newFuseFitted) hear(labHum, 0.3); // The lab's level.
        everywhere("shelf").onTap([this] {
            if (takeItem(gameData.sulfuricAcidTaken, invSulfuricAcid, Text::acidTaken)) acid.hide();
            else popText(Text::otherChemicals);
        });
    }

private:
    Image& acid = overlay("vm2_closeup_acid_acid.jpg", {579, 320}, !gameData.sulfuricAcidTaken);
};

} // namespace

std::unique_ptr<Scene> makeAcidShelf(Game& game) { return std::make_unique<AcidShelf>(game); }

} // namespace vellmoor
