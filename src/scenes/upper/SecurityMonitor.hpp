#pragma once

#include "scenes/common/Place.hpp"

namespace vellmoor {

struct MonitorView {
    /// The garage as the camera sees it, and a brighter take of it that flickers over it.
    std::string_view background;
    std::string_view flicker;
    /// Of the screen's picture, and of its tap area.
    double width;
};

/// The study's security monitor, close: the garage on a humming, flickering screen with a scan line rolling down it.
class SecurityMonitor : public CloseUp {
public:
    SecurityMonitor(Game& game, const MonitorView& view);

private:
    void rollScanLine();
    void flicker();

    Group& screen;
    Image& glare;
    Image& scanLine;
};

} // namespace vellmoor
