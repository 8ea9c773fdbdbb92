#pragma once

#include "runtime/GameData.hpp"
#include "runtime/Phases.hpp"

namespace vellmoor {

/// The garage, its machines and its door run on the house's power, or else on the car's.
inline bool garageHasPower(const GameData& story) {
    return story.housePowerPhase == houseLit || story.garageOnCarPower;
}

} // namespace vellmoor
