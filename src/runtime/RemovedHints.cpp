#include "runtime/RemovedHints.hpp"

#include "runtime/SaveText.hpp"

namespace vellmoor {

RemovedHints RemovedHints::parse(std::string_view file) {
    RemovedHints hints;
    const auto lines = save_text::lines(file);
    // Surplus lines are ignored, and hints without a line stay pending, as does one whose line is
    // no number.
    for (std::size_t i = 0; i < lines.size() && i < hints.done.size(); ++i)
        hints.done[i] = save_text::parse<int>(lines[i]) == 0;
    return hints;
}

std::string RemovedHints::serialize() const {
    std::string file;
    for (std::size_t i = 0; i < done.size(); ++i) file += done[i] ? "0\n" : "1\n";
    return file;
}

std::optional<Hint> RemovedHints::firstPending() const {
    for (std::size_t i = 0; i < done.size(); ++i)
        if (!done[i]) return static_cast<Hint>(i + 1);
    return std::nullopt;
}

} // namespace vellmoor
