#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The hole under the porch, with the car keys at the bottom.
class Hole : public CloseUp {
public:
    explicit Hole(Game& game) : CloseUp(game, "vm2_closeup_hole_bg.jpg") {
        hear(crickets, 0.2); // The level beneath the porch.
        keysGone.onTap([this] {
            if (takeItem(gameData.carKeysTaken, invCarKeys, Text::carKeysTaken)) keysGone.show();
        });
    }

private:
    Image& keysGone = touchableOverlay("keys", "vm2_closeup_hole_keys.jpg", {474, 351}, gameData.carKeysTaken);
};

} // namespace

std::unique_ptr<Scene> makeHole(Game& game) { return std::make_unique<Hole>(game); }

} // namespace vellmoor
