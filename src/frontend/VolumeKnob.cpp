/*
 * Turns a drag along the track into a volume from 0 to 1. The knob takes the focus when pressed,
 * follows moves while it has it, and gives it up at the end.
 */
#include "frontend/VolumeKnob.hpp"

#include "engine/Engine.hpp"

#include <algorithm>
#include <cmath>

namespace vellmoor {
namespace {

constexpr double trackStart = 416;
constexpr double trackLength = 464;

} // namespace

double VolumeKnob::xOf(double volume) { return trackStart + volume * trackLength; }

VolumeKnob::VolumeKnob(Engine& engine, std::function<void(double)> onChange)
    : Group(engine), onChange(std::move(onChange)) {
    highlight.hide();
    onTouch([this](const Touch& touch) {
        follow(touch);
        return true;
    });
}

void VolumeKnob::follow(const Touch& touch) {
    // Measured in the parent, as `position` is.
    const double x = parent()->toLocal(touch.position).x;
    if (touch.began() && !engine.busy) {
        takeFocus();
        // Pressed at 650 while standing at 648, the knob keeps a grip of 2 and does not jump.
        grip = x - position.x;
    } else if (touch.moved() && hasFocus()) {
        position.x = std::clamp(x - grip, xOf(0), xOf(1));
        // Whole units of the track: at 648.7, floor(232.7) / 464 gives 0.5.
        onChange(std::floor(position.x - trackStart) / trackLength);
    } else if (touch.ended()) {
        releaseFocus();
    }
    highlight.show(hasFocus());
}

} // namespace vellmoor
