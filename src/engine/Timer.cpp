#include "engine/Timer.hpp"

#include "engine/Task.hpp"

namespace vellmoor {

Timer Timer::holdingBusy() {
    if (const auto record = task.lock(); record && !record->ended) record->hold = record->busy->hold();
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
