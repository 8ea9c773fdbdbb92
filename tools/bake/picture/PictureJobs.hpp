#pragma once

#include "bake/picture/Library.hpp"

namespace vellmoor::bake {

/// One job for each of these drawings that declares pictures. The jobs refer to the library.
std::vector<Job> pictureJobs(Library& library, const std::vector<fs::path>& drawings);

/// A drawing's whole canvas in one state.
Bitmap preview(Library& library, const fs::path& drawing, const State& state);

} // namespace vellmoor::bake
