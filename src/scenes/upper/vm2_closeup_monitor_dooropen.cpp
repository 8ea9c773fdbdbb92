#include "scenes/upper/SecurityMonitor.hpp"

namespace vellmoor {

/// The monitor while the garage stands open: an empty doorway and the drive, which tell nothing.
std::unique_ptr<Scene> makeMonitorDoorOpen(Game& game) {
    return std::make_unique<SecurityMonitor>(game, MonitorView{.background = "vm2_closeup_monitor_dooropen_bg.jpg",
                                                               .flicker = "vm2_closeup_monitor_dooropen_bg2.jpg",
                                                               .width = 1136});
}

} // namespace vellmoor
