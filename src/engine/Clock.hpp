#pragma once

#include "engine/Task.hpp"

#include <array>

namespace vellmoor {

/// The game's time, and everything that waits on it. Tasks are started through a `Director`.
class Clock {
public:
    enum class Queue { animations, timers, frames, mouse };

    /// Called after every touch, completion, timer and listener.
    std::function<void()> afterEachEvent;

    [[nodiscard]] Steps now() const { return now_; }
    /// Since the start.
    [[nodiscard]] Duration elapsed() const { return std::chrono::floor<Duration>(now_); }

    void cancelAnimationsOf(const Node& target);

private:
    friend class Director;
    friend class Engine;
    using Tasks = std::vector<std::shared_ptr<Task>>;

    std::shared_ptr<Task> add(Queue queue, Task task);
    void cancelAllOf(const Director& owner);

    void tick();
    void runAnimations();
    void runTimers();
    void runListeners(Queue queue);
    void call(Task& task, bool last) const;
    void eventEnded() const;
    Tasks& tasksIn(Queue queue) { return queues[static_cast<std::size_t>(queue)]; }

    Steps now_{};
    std::array<Tasks, 4> queues;
};

} // namespace vellmoor
