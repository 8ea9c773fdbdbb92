#pragma once

#include "engine/Director.hpp"
#include "engine/Node.hpp"
#include "engine/Random.hpp"

namespace vellmoor {

/// A range of whole degrees.
struct Swing {
    int from;
    int to;
};

/// Flicks a feather duster about its handle: out to a random angle of `out`, and before it gets there, back to one of
/// `back`; then again, until `director` stops it.
void flickDuster(Director& director, Random& random, Node& duster, Swing out, Swing back);

} // namespace vellmoor
