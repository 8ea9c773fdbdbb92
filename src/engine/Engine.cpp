/*
 * Drives the world one step at a time and turns queued input into touches. One touch is followed
 * at once, from press to lift, and `touchStart` is set for just that long.
 */
#include "engine/Engine.hpp"

namespace vellmoor {

// `clock` is declared before `audio`, whose constructor already adds a task to it.
Engine::Engine(Platform platform, std::uint64_t seed)
    : graphics(platform.graphics), system(platform.system), random(seed), audio(*this, platform.audio, system),
      director(*this), stage(*this) {}

void Engine::step() {
    clock.tick();
    // The queue is emptied first, so input added by a handler waits for the next step.
    for (const Input& event : std::exchange(input, {})) handle(event);
    clock.runAnimations();
    clock.runTimers();
    clock.runListeners(Clock::Queue::frames);
}

std::shared_ptr<Texture> Engine::picture(std::string_view name) {
    auto texture = graphics.picture(name);
    if (!texture) system.reportMissing(name);
    return texture;
}

void Engine::handle(const Input& event) {
    if (event.kind == Input::Kind::press && touchStart) return;
    // Set before the mouse listeners run, because they read it.
    pointer_ = event.point;
    if (system.device().isDesktop) clock.runListeners(Clock::Queue::mouse);

    if (event.kind == Input::Kind::press) {
        touchStart = pointer_;
        touch(Touch::Phase::began);
    } else if (touchStart) {
        touch(event.kind == Input::Kind::move ? Touch::Phase::moved : Touch::Phase::ended);
        // Reset only after the dispatch, which still reads the starting point.
        if (event.kind == Input::Kind::lift) touchStart.reset();
    }
}

void Engine::touch(Touch::Phase phase) {
    clock.touch([&] { stage.dispatch({phase, pointer_, *touchStart}); });
}

} // namespace vellmoor
