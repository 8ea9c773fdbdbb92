/*
 * Builds task records and queues them on the engine's clock. Each record carries the director's
 * address as its owner, by which `cancelAll` finds it again, and the address of the engine's input
 * lock. The handle that goes back to the caller refers to the queued record, so it can still be
 * changed there.
 */
#include "engine/Director.hpp"

#include "engine/Engine.hpp"

namespace vellmoor {
namespace {

// An empty action becomes a null callback, which `Clock::call` skips without reporting an event.
Task taskOf(const Director& owner, Engine& engine, Director::Action action) {
    return {.owner = &owner,
            .busy = &engine.busy,
            .callback = action ? std::make_shared<Director::Action>(std::move(action)) : nullptr};
}

Task listenerOf(const Director& owner, Engine& engine, Director::Action action) {
    Task task = taskOf(owner, engine, std::move(action));
    task.times = 0;
    return task;
}

} // namespace

// The task starts with no tracks. The chained calls add them before the clock first looks at it,
// in a later step.
Animation Director::animate(Node& target, Duration time) {
    Task task = taskOf(*this, engine_, nullptr);
    task.target = &target;
    task.duration = time;
    return {engine_.clock.add(Clock::Queue::animations, std::move(task)), target};
}

Timer Director::after(Duration delay, Action action) { return every(delay, std::move(action), 1); }

Timer Director::holdBusyFor(Duration time) { return after(time, nullptr).holdingBusy(); }

// The first call comes after a whole period, not at once.
Timer Director::every(Duration period, Action action, int times) {
    Task task = taskOf(*this, engine_, std::move(action));
    task.duration = period;
    task.times = times;
    return Timer(engine_.clock.add(Clock::Queue::timers, std::move(task)));
}

Timer Director::eachFrame(Action action) {
    return Timer(engine_.clock.add(Clock::Queue::frames, listenerOf(*this, engine_, std::move(action))));
}

Timer Director::onMouseMove(std::function<void(Vec2)> listener) {
    // The place is read when the listener runs; `Engine::handle` has updated it by then.
    Action action = [&engine = engine_, listener = std::move(listener)] { listener(engine.pointer()); };
    return Timer(engine_.clock.add(Clock::Queue::mouse, listenerOf(*this, engine_, std::move(action))));
}

void Director::cancelAnimationsOf(const Node& target) { engine_.clock.cancelAnimationsOf(target); }

void Director::cancelAll() { engine_.clock.cancelAllOf(*this); }

} // namespace vellmoor
