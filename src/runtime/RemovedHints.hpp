#pragma once

#include "text/Hint.hpp"

#include <bitset>
#include <optional>
#include <string>
#include <string_view>

namespace vellmoor {

/// The steps of the story that are done, and so need no hint any more.
class RemovedHints {
public:
    /// A step is pending unless its line is 0.
    static RemovedHints parse(std::string_view file);
    std::string serialize() const;

    bool isDone(Hint hint) const { return done.test(static_cast<std::size_t>(hint) - 1); }
    void markDone(Hint hint) { done.set(static_cast<std::size_t>(hint) - 1); }
    std::optional<Hint> firstPending() const;

private:
    std::bitset<hintCount> done;
};

} // namespace vellmoor
