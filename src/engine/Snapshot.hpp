#pragma once

#include "engine/Group.hpp"

namespace vellmoor {

/// Draws a group into a picture of its own, so that all of it can be distorted, filtered or faded as one.
class Snapshot : public Shape {
public:
    Snapshot(Engine& engine, Vec2 size);

    /// Its origin is the snapshot's centre. Changes show at once; nothing in it takes touches.
    Group content;

private:
    bool fill(Quad& quad) const override;
};

} // namespace vellmoor
