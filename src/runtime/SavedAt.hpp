#pragma once

#include <cstdint>

namespace vellmoor {

/// The line of code that saves a change, for the check that finds one saved too late. As a default argument,
/// `current()` is where the call is written. It is made of the compilers' builtins, which every compiler and checking
/// tool of the project knows, where the standard's own location is not in all of them yet.
class SavedAt {
public:
    static constexpr SavedAt current(const char* file = __builtin_FILE(), std::uint_least32_t line = __builtin_LINE()) {
        return SavedAt(file, line);
    }
    [[nodiscard]] constexpr const char* fileName() const { return file; }
    [[nodiscard]] constexpr std::uint_least32_t line() const { return lineNumber; }

private:
    constexpr SavedAt(const char* file, std::uint_least32_t line) : file(file), lineNumber(line) {}

    const char* file;
    std::uint_least32_t lineNumber;
};

} // namespace vellmoor
