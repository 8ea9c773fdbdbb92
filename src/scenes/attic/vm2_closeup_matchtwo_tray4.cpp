#include "scenes/attic/MatchTray.hpp"

namespace vellmoor {

/// The fourth tray: twenty-two pairs of dice, every throw of two once, and the throw in 14 again in 24.
std::unique_ptr<Scene> makeMatchTwoTray4(Game& game) {
    return std::make_unique<PairTray>(game, LookAlikes{
                                                .tray = 4,
                                                .picture = "vm2_closeup_matchtwo_tray4_bg.jpg",
                                                .cells = twentyTwoPockets("vm2_closeup_matchtwo_tray3btn.png"),
                                                .pair = {14, 24},
                                                .next = SceneId::vm2_closeup_matchtwo_tray5,
                                            });
}

} // namespace vellmoor
