#pragma once

#include <memory>

namespace vellmoor {

struct Task;

/// Refers to a timer, a listener or an animation. It may be dropped, copied, or kept beyond the end.
class Timer {
public:
    Timer() = default;
    explicit Timer(std::weak_ptr<Task> task) : task(std::move(task)) {}

    /// Keeps `busy` raised until just before the last call.
    Timer holdingBusy();
    /// Its callback is not called again; an animated value stays where it is.
    void cancel() const;
    [[nodiscard]] bool isPending() const;

protected:
    std::weak_ptr<Task> task;
};

} // namespace vellmoor
