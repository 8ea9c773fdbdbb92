#include "scenes/oldhouse/Cupids.hpp"

namespace vellmoor {
namespace {

/// The cupid right of the study door, close, his arrow on the string from the first. He turns his aim a step at each
/// tap, whatever is in hand, and with his brother still unarmed too.
class RightCupid : public CupidCloseUp {
public:
    explicit RightCupid(Game& game) : CupidCloseUp(game, Side::right) {
        everywhere("cupid").onTap([this] {
            if (!gameData.cupidsSolved) turn(gameData.cupidRightTurns);
        });
    }
};

} // namespace

std::unique_ptr<Scene> makeRightCupid(Game& game) { return std::make_unique<RightCupid>(game); }

} // namespace vellmoor
