#pragma once

#include "runtime/GameData.hpp"

namespace vellmoor {

/// Where the laser goes in the train room. It climbs the dumbwaiter's shaft from the basement and gets out into the
/// room only through the raised hatch. Then it runs to the drop door: while the door is down it stops there, and on
/// its way it strikes the eye of the toy crossing, which flashes and holds the train; once the trophy stands in the
/// shaft the beam is turned over the crossing, and with the door raised it goes on into the first attic room.
struct TrainRoomBeam {
    bool laserRuns = false;
    bool doorRaised = false;
    bool hatchRaised = false;
    bool trophyPlaced = false;

    static TrainRoomBeam of(const GameData& story) {
        return {.laserRuns = story.laserStarterPowered,
                .doorRaised = story.attic2DoorRaised,
                .hatchRaised = story.attic2HatchRaised,
                .trophyPlaced = story.trophyInDumbwaiter};
    }

    /// Across the room to the door that is down.
    [[nodiscard]] bool endsAtTheDoor() const { return laserRuns && hatchRaised && !doorRaised; }
    /// Through the raised door, on to the first attic room.
    [[nodiscard]] bool passesTheDoor() const { return laserRuns && hatchRaised && doorRaised; }
    [[nodiscard]] bool lightsTheCrossing() const { return endsAtTheDoor() && !trophyPlaced; }
};

} // namespace vellmoor
