#pragma once

#include "scenes/common/Place.hpp"

#include <span>

namespace vellmoor {

/// The garage door as it is seen from the drive: four panels that roll up under the lintel.
class SectionalDoor {
public:
    /// One panel's move, in the table of a whole opening or closing.
    struct Move;

    SectionalDoor(Place& place, Group& parent, bool isOpen);

    // Each holds `busy` until the door stands still.
    void open(Director::Action arrived);
    void close(Director::Action arrived);

private:
    void play(std::span<const Move> moves, Director::Action arrived);

    Place& place;
    /// From the top.
    std::array<Image*, 4> panels{};
};

} // namespace vellmoor
