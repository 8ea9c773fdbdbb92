#pragma once

#include "bake/Job.hpp"

namespace vellmoor::bake {

/// One job for each recipe in the recipe files, to be played on the instruments in `orchestraFile`.
std::vector<Job> effectJobs(const fs::path& orchestraFile, const std::vector<fs::path>& recipeFiles);

/// One job for each score.
std::vector<Job> musicJobs(const std::vector<fs::path>& scores);

} // namespace vellmoor::bake
