#pragma once

#include <filesystem>

namespace vellmoor {

// Where the tests and tools of this build find the game's sources and its baked assets. Only this one small file is
// compiled with those absolute paths, so that every other compilation is the same in any clone, and is found in the
// compiler cache that another clone filled.

const std::filesystem::path& sourceFolder();
const std::filesystem::path& assetsFolder();

} // namespace vellmoor
