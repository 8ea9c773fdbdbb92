/*
 * Ties a uniquely named folder under the system's temporary directory to the life of one object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace vellmoor {

/// A new, empty folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp writes the name it chose over the six X's, so it needs a buffer of its own to
        // change.
        std::string pattern = std::filesystem::temp_directory_path() / "vellmoor-XXXXXX";
        if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
        path_ = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // Takes the error in place of an exception, which must not leave a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace vellmoor
