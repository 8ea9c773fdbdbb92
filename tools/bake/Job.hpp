#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vellmoor::bake {

namespace fs = std::filesystem;

/// Something is wrong with a source file. The message reads "FILE: reason".
class BakeError : public std::runtime_error {
public:
    BakeError(const fs::path& file, const std::string& reason) : std::runtime_error(file.string() + ": " + reason) {}
};

/// One unit of baking: a source, and the assets made from it.
struct Job {
    fs::path source;
    /// A digest of everything that the outputs depend on. A job whose key is in the cache is not run.
    std::string key;
    /// The assets that it declares, relative to the assets folder. It may write companions beside them.
    std::vector<std::string> outputs;
    /// Writes the outputs under an empty folder, or throws. Called on any thread.
    std::function<void(const fs::path& folder)> run;
};

/// A 128-bit content hash as hexadecimal text.
std::string digest(std::string_view content);

std::string readFile(const fs::path& file);

/// The files under `folder` that have this extension, in a fixed order.
std::vector<fs::path> filesUnder(const fs::path& folder, std::string_view extension);

/// Whether `part` names a folder or file along `path`, in full or by its end: "front", "art/front" and "front.sfx"
/// are parts of "sound/effects/front.sfx" and "art/front/vm2_gnome.svg", but "front" is no part of "art/frontend".
bool isPartOf(std::string_view path, std::string_view part);

/// A name beside `target` that no other thread or process uses, to build under and then rename.
fs::path scratchBeside(const fs::path& target);
/// How the names of those places begin.
inline constexpr std::string_view scratchPrefix = "partial-";

} // namespace vellmoor::bake
