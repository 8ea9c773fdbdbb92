#include "scenes/back/BackSounds.hpp"
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The sign beside the mini golf. Lit, its bulbs show how to lay out the mancala board.
class HoleInOneSign : public CloseUp {
public:
    explicit HoleInOneSign(Game& game) : CloseUp(game, "vm2_closeup_holeinone_bg1.jpg") {
        hear(crickets, 0.2);
        hear(frogs, 0.2);
        if (gameData.balloonsTiedToDamGate) hear("vm2_sfx_waterwheel", 0.3);
        if (!gameData.holeInOneMade) describe("sign", {60, 300}, sceneArtSize, Text::holeInOneSignUnlit);
        else if (housePowered()) light();
    }

private:
    void light() {
        Image& bulbs = addImage("vm2_closeup_holeinone_bg2.jpg", sceneCentre, sceneArtSize);
        whileAlive.eachFrame([this, &bulbs] { bulbs.alpha = engine.random.between(92, 100) / 100.0; });
        hud.takeNote(JournalPage::page2);
    }
};

} // namespace

std::unique_ptr<Scene> makeHoleInOneSign(Game& game) { return std::make_unique<HoleInOneSign>(game); }

} // namespace vellmoor
