#include "scenes/upper/SecurityMonitor.hpp"

namespace vellmoor {
namespace {

/// The monitor once the garage door is down: its panels carry three painted marks, which the player notes in the
/// journal on every visit until the page is there.
class MonitorDoorClosed : public SecurityMonitor {
public:
    explicit MonitorDoorClosed(Game& game)
        : SecurityMonitor(game, {.background = "vm2_closeup_monitor_doorclosed_bg.jpg",
                                 .flicker = "vm2_closeup_monitor_doorclosed_bg2.jpg",
                                 .width = 1440}) {
        remember(gameData.monitorClosedDoorSeen);
        hud.takeNote(JournalPage::page4);
        markHintDone(Hint::watchMonitor);
    }
};

} // namespace

std::unique_ptr<Scene> makeMonitorDoorClosed(Game& game) { return std::make_unique<MonitorDoorClosed>(game); }

} // namespace vellmoor
