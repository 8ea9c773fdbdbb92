#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The lock on the front of the attic trunk, close: no keyhole, only a round lens set in brass and engraved with a
/// crescent moon. Nothing that can be held opens it.
class OldTrunkLock : public CloseUp {
public:
    explicit OldTrunkLock(Game& game) : CloseUp(game, "vm2_vm1_closeup_trunklock_bg.jpg") {
        everywhere("lock").onTap([this] { popText(Text::trunkMoonLock); });
    }
};

} // namespace

std::unique_ptr<Scene> makeOldTrunkLock(Game& game) { return std::make_unique<OldTrunkLock>(game); }

} // namespace vellmoor
