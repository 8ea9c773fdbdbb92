#pragma once

#include "engine/Group.hpp"

namespace vellmoor {

/// The knob of a slider on the options screen, whose tracks are part of the background.
class VolumeKnob : public Group {
public:
    /// Where on its track the knob stands for this volume.
    static double xOf(double volume);

    /// `onChange` is told each new volume, from 0 to 1, as the knob is dragged.
    VolumeKnob(Engine& engine, std::function<void(double)> onChange);

private:
    void follow(const Touch& touch);

    Image& knob = addImage("slider.png");
    Image& highlight = addImage("slider_over.png");
    std::function<void(double)> onChange;
    /// How far right of its middle the knob was taken hold of.
    double grip = 0;
};

} // namespace vellmoor
