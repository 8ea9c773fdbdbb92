#pragma once

namespace vellmoor {

enum class Ease { linear, inQuad, outQuad, inOutQuad, outElastic, inOutElastic, inBounce, outBounce };

/// How far along its way a value is when this fraction of the time has passed. Exactly 0 at 0 and 1 at 1.
double eased(Ease ease, double time);

} // namespace vellmoor
