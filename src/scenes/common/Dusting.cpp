#include "scenes/common/Dusting.hpp"

namespace vellmoor {

void flickDuster(Director& director, Random& random, Node& duster, Swing out, Swing back) {
    director.animate(duster, 400ms).rotateTo(random.between(out.from, out.to)).ease(Ease::outQuad);
    // Started later, the flick back takes over from the flick out.
    director.animate(duster, 200ms)
        .rotateTo(random.between(back.from, back.to))
        .after(200ms)
        .ease(Ease::outQuad)
        .then([&director, &random, &duster, out, back] { flickDuster(director, random, duster, out, back); });
}

} // namespace vellmoor
