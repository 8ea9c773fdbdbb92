#include "engine/Ease.hpp"

#include <cmath>
#include <numbers>

namespace vellmoor {
namespace {

double springOut(double time, double period) {
    return 1 - std::exp2(-10 * time) * std::cos(2 * std::numbers::pi * time / period);
}

/// A ball dropped onto the goal: the fall, then three hops, each half as long and a quarter as high as the last.
double bounceOut(double time) {
    double clock = time * 2.75; // The fall lasts 1, the hops 1, 0.5 and 0.25.
    if (clock < 1) return clock * clock;
    double halfHop = 0.5;
    for (clock -= 1; clock > 2 * halfHop && halfHop > 0.125; halfHop /= 2) clock -= 2 * halfHop;
    return 1 - halfHop * halfHop + (clock - halfHop) * (clock - halfHop);
}

} // namespace

double eased(Ease ease, double time) {
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    const double left = 1 - time;
    switch (ease) {
    case Ease::linear: return time;
    case Ease::inQuad: return time * time;
    case Ease::outQuad: return 1 - left * left;
    case Ease::inOutQuad: return time < 0.5 ? 2 * time * time : 1 - 2 * left * left;
    case Ease::outElastic: return springOut(time, 0.3);
    case Ease::inOutElastic: return 0.5 + std::copysign(springOut(std::abs(time - left), 0.45), time - left) / 2;
    case Ease::inBounce: return 1 - bounceOut(left);
    case Ease::outBounce: return bounceOut(time);
    }
    return time;
}

} // namespace vellmoor
