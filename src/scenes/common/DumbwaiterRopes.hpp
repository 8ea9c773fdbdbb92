#pragma once

#include "scenes/common/Place.hpp"

namespace vellmoor {

/// The two hoisting ropes of the dumbwaiter, as they hang in its shaft wherever a close-up looks into it. Each is two
/// lengths of rope laid end to end, so that jumping back by one length as they run keeps the rope seeming to run on.
class DumbwaiterRopes {
    Place& place;

public:
    /// Where the ropes hang at rest: the joint of their two lengths lies below the bottom of the view.
    static constexpr double restingY = 380;

    /// Hangs the ropes in `shaft`, the right one the left one's mirror image.
    DumbwaiterRopes(Place& place, Group& shaft, double leftX, double rightX);

    /// Both ropes go to `y` together.
    void moveTo(double y, Duration time, Duration delay = 0ms, Ease ease = Ease::linear);
    /// As the car falls, they gather speed for 600 ms from `delay`, then race down through the view for as long again.
    void runDown(Duration delay);

    Group& left;
    Group& right;

private:
    Group& hang(Group& shaft, double x);
    void runOneLength();
};

} // namespace vellmoor
