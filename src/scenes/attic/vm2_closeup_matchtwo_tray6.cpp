#include "scenes/attic/MatchTray.hpp"

namespace vellmoor {
namespace {

/// The last tray of the cabinet: no puzzle, only a magic wand on velvet, to take. It never closes again.
class WandTray : public TrayCabinet {
public:
    explicit WandTray(Game& game) : TrayCabinet(game, "vm2_closeup_matchtwo_tray6_bg.jpg") {
        emptyVelvet.name = "wand";
        emptyVelvet.hitTestable = true;
        emptyVelvet.onTap([this] {
            if (gameData.magicWandTaken) return;
            markHintDone(Hint::takeMagicWand);
            if (takeItem(gameData.magicWandTaken, invMagicWand, Text::magicWandTaken)) emptyVelvet.show();
        });
        openSoon();
    }

private:
    Image& emptyVelvet = overlay(inTray, "vm2_closeup_matchtwo_tray6_wand.jpg", {478, 280}, gameData.magicWandTaken);
};

} // namespace

std::unique_ptr<Scene> makeMatchTwoTray6(Game& game) { return std::make_unique<WandTray>(game); }

} // namespace vellmoor
