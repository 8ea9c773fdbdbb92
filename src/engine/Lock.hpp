#pragma once

#include <utility>

namespace vellmoor {

/// A counter that can only be raised by a hold, and so cannot be left raised.
class Lock {
public:
    /// Keeps a lock raised until it is released, assigned to or destroyed.
    class [[nodiscard]] Hold {
    public:
        Hold() = default;
        explicit Hold(Lock& lock) : lock(&lock) { ++lock.holds; }
        Hold(Hold&& other) noexcept : lock(std::exchange(other.lock, nullptr)) {}
        Hold& operator=(Hold other) noexcept {
            std::swap(lock, other.lock);
            return *this;
        }
        ~Hold() { release(); }

        void release() {
            if (lock) --std::exchange(lock, nullptr)->holds;
        }
        explicit operator bool() const { return lock != nullptr; }

    private:
        Lock* lock = nullptr;
    };

    Lock() = default;
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

    Hold hold() { return Hold(*this); }
    [[nodiscard]] int count() const { return holds; }
    explicit operator bool() const { return holds > 0; }

private:
    int holds = 0;
};

using Hold = Lock::Hold;

} // namespace vellmoor
