/*
 * Each function builds its path from a macro at the first call, then returns that same object.
 */
#include "folders/BuildFolders.hpp"

namespace vellmoor {

const std::filesystem::path& sourceFolder() {
    static const std::filesystem::path folder = VELLMOOR_SOURCE_DIR;
    return folder;
}

const std::filesystem::path& assetsFolder() {
    static const std::filesystem::path folder = VELLMOOR_ASSETS_DIR;
    return folder;
}

} // namespace vellmoor
