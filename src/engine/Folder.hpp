#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vellmoor {

/// The little that saving needs of a file system. Every failure is a std::system_error.
class Folder {
public:
    virtual ~Folder() = default;

    /// Nothing if there is no such file; one that exists but cannot be read is a failure.
    virtual std::optional<std::string> read(const std::string& name) = 0;

    /// Creates or replaces a file, and returns when its content is on the disk. A failure may leave part of it.
    virtual void write(const std::string& name, std::string_view content) = 0;

    /// Replaces `to` in one step.
    virtual void rename(const std::string& from, const std::string& to) = 0;

    /// A file that is not there is no failure.
    virtual void remove(const std::string& name) = 0;

    /// Returns when the files' names, as they now stand, are on the disk.
    virtual void flush() = 0;

    /// Where the files are, as the player would look for them.
    virtual std::string location() const = 0;
};

} // namespace vellmoor
