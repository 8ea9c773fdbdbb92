/*
 * Reaches the clock's record through a weak pointer, so that on a task already gone these calls do
 * nothing and `isPending` is false.
 */
#include "engine/Timer.hpp"

#include "engine/Task.hpp"

#include <stdexcept>

namespace vellmoor {

Timer Timer::holdingBusy() {
    const auto record = task.lock();
    if (!record || record->ended) return *this;
    if (record->times == 0)
        throw std::logic_error("a hold on a timer or a listener that is called for ever would never be released: "
                               "hold busy for a time instead");
    // `Task::end` releases this hold, so cancelling lets go of `busy` too.
    record->hold = record->busy->hold();
    return *this;
}

void Timer::cancel() const {
    if (const auto record = task.lock()) record->end();
}

bool Timer::isPending() const {
    const auto record = task.lock();
    return record && !record->ended;
}

} // namespace vellmoor
