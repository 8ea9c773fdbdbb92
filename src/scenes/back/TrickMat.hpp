#pragma once

#include "scenes/common/Place.hpp"

namespace vellmoor {

/// The patio's welcome mat, which turns over on an axle, and the coin on its underside. It holds `busy` while it moves.
class TrickMat {
public:
    /// Lays the mat and the coin into the scene as the story has left them.
    explicit TrickMat(Place& patio);

    void flip(Director::Action landed = {});
    void fallBack();

private:
    void turnOver(Director::Action landed);
    void settle();

    Place& patio;
    Group& pit;
    Image& underside;
    Image& top;
    Image& coin;
};

} // namespace vellmoor
