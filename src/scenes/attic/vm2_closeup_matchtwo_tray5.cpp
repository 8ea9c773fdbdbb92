#include "scenes/attic/MatchTray.hpp"

namespace vellmoor {

/// The fifth tray: twenty-two pinned moths, each with its own cut of wing and marking but for 12 and 20, which are
/// twins.
std::unique_ptr<Scene> makeMatchTwoTray5(Game& game) {
    return std::make_unique<PairTray>(game, LookAlikes{
                                                .tray = 5,
                                                .picture = "vm2_closeup_matchtwo_tray5_bg.jpg",
                                                .cells = twentyTwoPockets("vm2_closeup_matchtwo_tray3btn.png"),
                                                .pair = {12, 20},
                                                .next = SceneId::vm2_closeup_matchtwo_tray6,
                                            });
}

} // namespace vellmoor
