/*
 * Counts time in whole steps and runs the tasks that wait in its queues. A task that is cancelled
 * or finished is only marked, and `tick` removes it when the next step begins, so references to
 * tasks hold while callbacks run. Timers and animations do nothing in the step that they were
 * added in. `call` and `touch` set the cause while outside code runs, then restore it and report
 * the event.
 */
#include "engine/Clock.hpp"

#include <cmath>

namespace vellmoor {
namespace {

/// Writes the values that an animation has after this long. Returns whether it has arrived.
bool advance(Task& animation, Steps age) {
    if (age == Steps(0) || age < animation.delay) return false;
    if (!std::exchange(animation.underWay, true))
        for (Task::Track& track : animation.tracks) {
            // Read only now, so that changes made during the delay count. A relative goal becomes
            // absolute here, once.
            track.from = *track.value;
            if (track.relative) track.goal += track.from;
        }

    using Seconds = std::chrono::duration<double>;
    // With a delay of 1600ms and a duration of 600ms, half the time is gone at 1900ms and the goal
    // is reached at 2200ms. A duration of 0 arrives without the division below.
    const bool arrived = age >= animation.delay + animation.duration;
    const double way = arrived ? 1 : eased(animation.ease, Seconds(age - animation.delay) / animation.duration);
    for (const Task::Track& track : animation.tracks) *track.value = std::lerp(track.from, track.goal, way);
    return arrived;
}

} // namespace

std::shared_ptr<Task> Clock::add(Queue queue, Task task) {
    task.start = now_;
    return tasksIn(queue).emplace_back(std::make_shared<Task>(std::move(task)));
}

void Clock::cancelAnimationsOf(const Node& target) {
    for (const auto& task : tasksIn(Queue::animations))
        if (task->target == &target) task->end();
}

void Clock::cancelAllOf(const Director& owner) {
    for (const Tasks& tasks : queues)
        for (const auto& task : tasks)
            if (task->owner == &owner) task->end();
}

void Clock::tick() {
    ++now_;
    for (Tasks& tasks : queues) std::erase_if(tasks, [](const auto& task) { return task->ended; });
}

void Clock::runAnimations() {
    // Completions wait until all animations are written, so they see this step's values and may
    // add animations without upsetting the loop.
    std::vector<Task*> arrived;
    for (const auto& task : tasksIn(Queue::animations))
        if (!task->ended && advance(*task, now_ - task->start)) arrived.push_back(task.get());
    for (Task* task : arrived) call(*task, Cause::completion, true);
}

// Callbacks add to the queues, so these go by index. Tasks leave a queue only in `tick`.

void Clock::runTimers() {
    const Tasks& timers = tasksIn(Queue::timers);
    for (std::size_t index = 0; index < timers.size(); ++index) {
        Task& timer = *timers[index];
        const Steps age = now_ - timer.start;
        // Due times are multiples counted from the start, so a period of 100ms falls on steps 6,
        // 12 and 18.
        if (timer.ended || age == Steps(0) || age < timer.duration * (timer.fired + 1)) continue;
        // `fired` is at least 1 here, so a `times` of 0 never matches and the timer goes on.
        call(timer, Cause::timer, ++timer.fired == timer.times);
    }
}

void Clock::runListeners(Queue queue) {
    const Cause cause = queue == Queue::mouse ? Cause::mouse : Cause::frame;
    const Tasks& listeners = tasksIn(queue);
    // The count is fixed first, so a listener added during the pass waits for the next one.
    for (std::size_t index = 0, count = listeners.size(); index < count; ++index) call(*listeners[index], cause, false);
}

void Clock::call(Task& task, Cause cause, bool last) {
    // This copy keeps the function alive while it runs, even if the task lets go of it.
    const auto callback = task.callback;
    if (last) task.end();
    if (!callback) return;
    const Cause outer = std::exchange(cause_, cause);
    (*callback)();
    cause_ = outer;
    eventEnded();
}

void Clock::touch(const std::function<void()>& dispatch) {
    const Cause outer = std::exchange(cause_, Cause::touch);
    dispatch();
    cause_ = outer;
    eventEnded();
}

void Clock::eventEnded() const {
    if (afterEachEvent) afterEachEvent();
}

} // namespace vellmoor
