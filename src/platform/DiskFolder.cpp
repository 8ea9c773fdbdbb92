#include "platform/DiskFolder.hpp"

#include <array>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace vellmoor {
namespace {

/// No save comes near this size, and a file that does is not worth filling the memory with.
constexpr std::size_t longestFile = 1 << 20;

/// An open POSIX file. The standard streams can neither wait for the disk nor say why they failed.
class File {
public:
    // O_NONBLOCK: a pipe put in a save's place must not hang the game.
    File(const std::filesystem::path& path, int mode)
        : path(path), descriptor(::open(path.c_str(), mode | O_CLOEXEC | O_NONBLOCK, 0666)) {
        if (descriptor < 0) fail();
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() { ::close(descriptor); }

    std::string read() const {
        std::string content;
        std::array<char, 4096> block{};
        while (content.size() < longestFile) {
            const auto count = ::read(descriptor, block.data(), block.size());
            if (count == 0) break;
            if (count > 0) content.append(block.data(), static_cast<std::size_t>(count));
            else if (errno != EINTR) fail();
        }
        return content;
    }

    void write(std::string_view content) const {
        while (!content.empty()) {
            const auto count = ::write(descriptor, content.data(), content.size());
            if (count >= 0) content.remove_prefix(static_cast<std::size_t>(count));
            else if (errno != EINTR) fail();
        }
    }

    void sync() const {
        // EINVAL: this file system has no way to wait, which is no reason not to save on it.
        if (::fsync(descriptor) != 0 && errno != EINVAL) fail();
    }

private:
    [[noreturn]] void fail() const {
        const int error = errno;
        throw std::system_error(error, std::generic_category(), path.string());
    }

    std::filesystem::path path;
    int descriptor;
};

} // namespace

DiskFolder::DiskFolder(std::filesystem::path path, Survives survives) : path(std::move(path)), survives(survives) {}

std::optional<std::string> DiskFolder::read(const std::string& name) {
    if (!std::filesystem::exists(path / name)) return std::nullopt;
    return File(path / name, O_RDONLY).read();
}

void DiskFolder::write(const std::string& name, std::string_view content) {
    std::filesystem::create_directories(path);
    const File file(path / name, O_WRONLY | O_CREAT | O_TRUNC);
    file.write(content);
    if (survives == Survives::powerCut) file.sync();
}

void DiskFolder::rename(const std::string& from, const std::string& to) {
    std::filesystem::rename(path / from, path / to);
}

void DiskFolder::remove(const std::string& name) { std::filesystem::remove(path / name); }

void DiskFolder::flush() {
    if (survives == Survives::powerCut) File(path, O_RDONLY | O_DIRECTORY).sync();
}

} // namespace vellmoor
