#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The nine balls racked on the felt, each with its number, its colour and its sign. The first look goes into the
/// journal, for the bathroom cabinet's bottles wear the same.
class BilliardBalls : public CloseUp {
public:
    explicit BilliardBalls(Game& game) : CloseUp(game, "vm2_closeup_billiardballs_bg.jpg") {
        remember(gameData.rackedBallsViewed);
        hud.takeNote(JournalPage::page5);
    }
};

} // namespace

std::unique_ptr<Scene> makeBilliardBalls(Game& game) { return std::make_unique<BilliardBalls>(game); }

} // namespace vellmoor
