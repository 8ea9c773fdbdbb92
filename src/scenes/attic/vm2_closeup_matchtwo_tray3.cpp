#include "scenes/attic/MatchTray.hpp"

namespace vellmoor {

/// The third tray: twenty-two old coins, each struck with one of seven emblems and rimmed one of three ways. Only 10
/// and 20 are struck and rimmed alike.
std::unique_ptr<Scene> makeMatchTwoTray3(Game& game) {
    return std::make_unique<PairTray>(game, LookAlikes{
                                                .tray = 3,
                                                .picture = "vm2_closeup_matchtwo_tray3_bg.jpg",
                                                .cells = twentyTwoPockets("vm2_closeup_matchtwo_tray3btn.png"),
                                                .pair = {10, 20},
                                                .next = SceneId::vm2_closeup_matchtwo_tray4,
                                            });
}

} // namespace vellmoor
