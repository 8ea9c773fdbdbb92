#pragma once

#include "engine/Animation.hpp"

namespace vellmoor {

class Engine;

/// Starts animations, timers and listeners, and owns them: they end silently when it is destroyed. So a callback may
/// safely capture whatever owns its director. `Engine::director` lasts as long as the game.
class Director {
public:
    using Action = std::function<void()>;

    explicit Director(Engine& engine) : engine_(engine) {}
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;
    ~Director() { cancelAll(); }

    Animation animate(Node& target, Duration time);
    /// A delay of 0 still waits for the next step.
    Timer after(Duration delay, Action action);
    /// Keeps taps away for a while, as a show plays that has nothing to do at its end.
    Timer holdBusyFor(Duration time);
    /// At most once a step, without drift; for ever unless `times` is given.
    Timer every(Duration period, Action action, int times = 0);
    Timer eachFrame(Action action);
    /// The mouse's place on the stage whenever it moves, with its button up or down.
    Timer onMouseMove(std::function<void(Vec2)> listener);

    /// Whoever started them.
    void cancelAnimationsOf(const Node& target);
    void cancelAll();

private:
    Engine& engine_;
};

} // namespace vellmoor
