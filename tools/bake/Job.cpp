/*
 * Hashes, reads, lists and matches files for the bake, and names its temporary ones. The functions
 * share no state.
 */
#include "bake/Job.hpp"

#include <fmt/format.h>
#include <xxhash.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

namespace vellmoor::bake {

std::string digest(std::string_view content) {
    const XXH128_hash_t hash = XXH3_128bits(content.data(), content.size());
    return fmt::format("{:016x}{:016x}", hash.high64, hash.low64);
}

std::string readFile(const fs::path& file) {
    const std::ifstream in(file, std::ios::binary);
    if (!in) throw BakeError(file, "cannot be read");
    std::ostringstream content;
    content << in.rdbuf();
    return std::move(content).str();
}

std::vector<fs::path> filesUnder(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().extension() == extension) files.push_back(entry.path());
    // Directory iteration has no defined order, so the sort is what makes the list repeatable.
    std::ranges::sort(files);
    return files;
}

bool isPartOf(std::string_view path, std::string_view part) {
    if (part.empty()) return false;
    // A match that ends inside a longer name does not settle it: in "frontend/front.svg", "front"
    // fails at 0 but holds at 9, where a dot follows.
    for (std::size_t at = path.find(part); at != path.npos; at = path.find(part, at + 1))
        if (const std::size_t end = at + part.size();
            part.back() == '/' || end == path.size() || path[end] == '/' || path[end] == '.')
            return true;
    return false;
}

// Sharing the target's parent keeps the later rename within one folder, so it needs no copy.
fs::path scratchBeside(const fs::path& target) {
    std::random_device random;
    return target.parent_path() / fmt::format("{}{:08x}{:08x}", scratchPrefix, random(), random());
}

} // namespace vellmoor::bake
