#pragma once

#include "bake/ContactSheet.hpp"
#include "bake/Job.hpp"

namespace vellmoor::bake {

/// A baked sound from 0 to 12 kHz, captioned with its length and loudness. All are drawn to one scale of level.
Exhibit spectrogram(const fs::path& sound);

} // namespace vellmoor::bake
