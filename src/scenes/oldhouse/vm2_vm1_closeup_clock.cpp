#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The cuckoo clock, stopped: its hands stand still and its doors stay shut until the current reaches it again.
class OldClock : public CloseUp {
public:
    explicit OldClock(Game& game) : CloseUp(game, "vm2_vm1_closeup_clock_bg.jpg") {
        everywhere("clock").onTap([this] { popText(Text::cuckooClockStopped); });
    }
};

} // namespace

std::unique_ptr<Scene> makeOldClock(Game& game) { return std::make_unique<OldClock>(game); }

} // namespace vellmoor
