#include "scenes/oldhouse/Cupids.hpp"

namespace vellmoor {
namespace {

/// The cupid left of the study door, close: his bow drawn and empty until the marble arrow is fitted to it. Armed, he
/// turns his aim a step at each tap.
class LeftCupid : public CupidCloseUp {
public:
    explicit LeftCupid(Game& game) : CupidCloseUp(game, Side::left) {
        cupid.show(gameData.cupidArrowPlaced);
        everywhere("cupid").onTap([this] {
            if (gameData.cupidsSolved) return;
            if (gameData.cupidArrowPlaced) return turn(gameData.cupidLeftTurns);
            if (!hud.currentInv()) return popText(Text::cupidNoArrow);
            if (isSelected(invMarbleArrow)) return arm();
            refuseAtRandom();
        });
    }

private:
    /// Fitting the arrow does not turn him, so it cannot solve the pair by itself.
    void arm() {
        noArrow.hide();
        cupid.show();
        playSFX("vm2_vm1_sfx_place_arrow");
        useUp(invMarbleArrow, Hint::armCupid, gameData.cupidArrowPlaced);
    }

    Image& noArrow = overlay("vm2_vm1_closeup_cupid_noarrow.jpg", cupid.position, !gameData.cupidArrowPlaced);
};

} // namespace

std::unique_ptr<Scene> makeLeftCupid(Game& game) { return std::make_unique<LeftCupid>(game); }

} // namespace vellmoor
