/*
 * Lays a flickering glare and a rolling scan line over the monitor picture, both drawn inside the
 * screen's mask. The constructor starts the two loops once, and from then on each round starts the
 * next from its last animation.
 */
#include "scenes/upper/SecurityMonitor.hpp"

namespace vellmoor {

SecurityMonitor::SecurityMonitor(Game& game, const MonitorView& view)
    : CloseUp(game, view.background), screen(maskedGroup("vm2_closeup_monitor_mask.jpg")),
      glare(overlay(screen, view.flicker, sceneCentre, true)),
      scanLine(overlay(screen, "vm2_closeup_monitor_line.png", {480, 0}, true)) {
    hear("vm2_sfx_monitor");
    glare.alpha = 0;
    scanLine.alpha = 0.03;
    scanLine.blend = Blend::add;
    rollScanLine();
    flicker();
    hotspot("screen", sceneCentre, {view.width, 726}).onTap([this] { popText(Text::securityMonitor); });
}

void SecurityMonitor::rollScanLine() {
    scanLine.position.y = 0;
    whileAlive.animate(scanLine, 2500ms).yTo(750).then([this] { rollScanLine(); });
}

/// The picture brightens for a moment, by a random amount, after a random pause.
void SecurityMonitor::flicker() {
    glare.alpha = 0;
    const double peak = engine.random.between(1, 40) / 100.0;
    const Duration pause{engine.random.between(200, 1000)};
    whileAlive.animate(glare, 50ms).fadeTo(peak).after(pause);
    // The fall starts as the rise ends: with a pause of 300 ms the glare rises until 350 and fades
    // until 500.
    whileAlive.animate(glare, 150ms).fadeTo(0).after(pause + 50ms).then([this] { flicker(); });
}

} // namespace vellmoor
