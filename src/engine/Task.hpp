#pragma once

#include "engine/Ease.hpp"
#include "engine/Geometry.hpp"
#include "engine/Lock.hpp"
#include "engine/Time.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace vellmoor {

class Director;
class Node;

/// The clock's record of one animation, timer or listener. Game code sees it only through `Animation` and `Timer`.
struct Task {
    /// One number on its way to a goal.
    struct Track {
        double* value = nullptr;
        double goal = 0;
        /// The goal is counted from the value that the track starts at.
        bool relative = false;
        double from = 0;
    };

    const Director* owner = nullptr;
    Lock* busy = nullptr;
    /// Shared, so that a callback outlives its call even if it cancels its own task.
    std::shared_ptr<std::function<void()>> callback;
    Hold hold;
    bool ended = false;

    Steps start{};
    Duration delay{};
    Duration duration{};

    /// How many times a timer fires in all; 0 for ever, as every listener does.
    int times = 1;
    int fired = 0;

    // An animation
    const Node* target = nullptr;
    Ease ease = Ease::linear;
    std::vector<Track> tracks;
    bool underWay = false;

    void end() {
        ended = true;
        hold.release();
        callback.reset();
    }
};

} // namespace vellmoor
