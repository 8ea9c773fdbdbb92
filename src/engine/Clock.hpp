#pragma once

#include "engine/Task.hpp"

#include <array>

namespace vellmoor {

/// The game's time, and everything that waits on it. Tasks are started through a `Director`.
class Clock {
public:
    enum class Queue { animations, timers, frames, mouse };
    /// What the code that runs now was called for. Only a touch is the player's: a tap's lasting change is saved in
    /// the tap, and the rest only shows it.
    enum class Cause { none, touch, completion, timer, frame, mouse };

    [[nodiscard]] Cause cause() const { return cause_; }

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
    void call(Task& task, Cause cause, bool last);
    /// Runs a touch's handlers as its cause.
    void touch(const std::function<void()>& dispatch);
    void eventEnded() const;
    Tasks& tasksIn(Queue queue) { return queues[static_cast<std::size_t>(queue)]; }

    Steps now_{};
    Cause cause_ = Cause::none;
    std::array<Tasks, 4> queues;
};

} // namespace vellmoor
