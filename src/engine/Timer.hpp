#pragma once

#include <memory>

namespace vellmoor {

struct Task;

/// Refers to a timer, a listener or an animation. It may be dropped, copied, or kept beyond the end.
class Timer {
public:
    Timer() = default;
    explicit Timer(std::weak_ptr<Task> task) : task(std::move(task)) {}

    /// Keeps `busy` raised until just before the last call. One that is called for ever has no last call, and would
    /// lock out the player for good: it throws `std::logic_error`.
    Timer holdingBusy();
    /// Its callback is not called again; an animated value stays where it is.
    void cancel() const;
    [[nodiscard]] bool isPending() const;

protected:
    std::weak_ptr<Task> task;
};

} // namespace vellmoor
