/*
 * Keeps files in a map and passes each operation through one step counter, which throws when an
 * injected fault is due. A step is counted before its change is made, so a failed step leaves the
 * files as the steps before it did.
 */
#include "runtime/MemoryFolder.hpp"

#include <system_error>

namespace vellmoor {
namespace {

[[noreturn]] void fail(std::errc reason, const std::string& name) {
    throw std::system_error(std::make_error_code(reason), name);
}

} // namespace

void MemoryFolder::injectFault(Fault kind, int steps) {
    fault = kind;
    stepsLeft = steps;
}

void MemoryFolder::step(const std::string& name, bool changes) {
    if (!stepsLeft) return;
    // Counts down past zero: with 2 steps, two calls see 2 and 1 and pass, the third sees 0 and
    // fails. Later calls see negative numbers, which tell a lasting fault from a single one.
    const int left = (*stepsLeft)--;
    if (fault == Fault::readOnly) {
        if (left <= 0 && changes) fail(std::errc::read_only_file_system, name);
    } else if (left == 0 || (left < 0 && fault == Fault::death)) {
        fail(std::errc::io_error, name);
    }
}

std::optional<std::string> MemoryFolder::read(const std::string& name) {
    step(name, false);
    if (unreadable.contains(name)) fail(std::errc::permission_denied, name);
    const auto file = files.find(name);
    return file == files.end() ? std::nullopt : std::optional(file->second);
}

void MemoryFolder::write(const std::string& name, std::string_view content) {
    // A write takes two steps: a fault at the first keeps the old content, one at the second
    // leaves the half.
    step(name);
    files[name] = content.substr(0, content.size() / 2);
    step(name);
    files[name] = content;
}

void MemoryFolder::rename(const std::string& from, const std::string& to) {
    step(from);
    auto file = files.extract(from);
    if (!file) fail(std::errc::no_such_file_or_directory, from);
    files[to] = std::move(file.mapped());
}

void MemoryFolder::remove(const std::string& name) {
    step(name);
    files.erase(name);
}

void MemoryFolder::flush() { step("."); }

} // namespace vellmoor
