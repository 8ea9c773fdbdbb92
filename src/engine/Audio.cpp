/*
 * Plays sounds on numbered channels and times their ends and fades by the engine's clock, without
 * asking the device. A timer ends a sound that does not loop, and a frame callback moves the
 * fades. Both work on `channels`, so `director` is declared after it and, destroyed first, cancels
 * them in time.
 */
#include "engine/Audio.hpp"

#include "engine/Engine.hpp"

#include <algorithm>
#include <cmath>

namespace vellmoor {

Audio::Audio(Engine& engine, AudioDevice& device, System& system)
    : engine(engine), device(device), system(system), director(engine) {
    director.eachFrame([this] { advanceFades(); });
}

// Goes to the device directly, since `stop` would also queue the `onEnd` callbacks.
Audio::~Audio() {
    for (int channel = 1; channel <= channelCount; ++channel)
        if (isPlaying(channel)) device.stop(channel);
}

bool Audio::play(int channel, std::string_view file, Options options) {
    const std::optional<Duration> length = device.lengthOf(file);
    if (!length) {
        system.reportMissing(file);
        return false;
    }
    // Comes after the length check, so that a missing file leaves the old sound playing, and
    // before the new `onEnd` is stored, so that only the old one is told false.
    stop(channel);
    Channel& state = at(channel);
    state.playing = true;
    state.onEnd = std::move(options.onEnd);
    device.setVolume(channel, state.volume);
    device.play(channel, file, options.looping);
    if (!options.looping)
        state.end = director.after(*length, [&state] {
            // Cleared before `onEnd` runs, so that it may start another sound on this channel.
            state.playing = false;
            if (const auto onEnd = std::exchange(state.onEnd, nullptr)) onEnd(true);
        });
    return true;
}

void Audio::stop(int channel) {
    Channel& state = at(channel);
    state.fade.reset();
    if (!std::exchange(state.playing, false)) return;
    state.end.cancel();
    device.stop(channel);
    if (state.onEnd) director.after(0ms, [onEnd = std::exchange(state.onEnd, nullptr)] { onEnd(false); });
}

std::optional<int> Audio::firstFreeChannel(int from) const {
    for (int channel = from; channel <= channelCount; ++channel)
        if (!isPlaying(channel)) return channel;
    return std::nullopt;
}

void Audio::setVolume(int channel, double volume) {
    Channel& state = at(channel);
    state.fade.reset();
    state.volume = std::clamp(volume, 0.0, 1.0);
    device.setVolume(channel, state.volume);
}

// Starts from the present volume, so a fade replaced halfway does not jump.
void Audio::fadeTo(int channel, double goal, Duration time) {
    at(channel).fade = Fade{volume(channel), std::clamp(goal, 0.0, 1.0), engine.clock.now(), time, false};
}

void Audio::fadeOut(int channel, Duration time) {
    if (isPlaying(channel)) at(channel).fade = Fade{volume(channel), 0, engine.clock.now(), time, true};
}

void Audio::advanceFades() {
    for (int channel = 1; channel <= channelCount; ++channel) {
        Channel& state = at(channel);
        if (!state.fade) continue;
        // A copy, because `setVolume` below resets `state.fade`.
        const Fade fade = *state.fade;
        const Steps age = engine.clock.now() - fade.start;
        // A fade from 1 to 0 over 500ms stands at 0.5 after 15 steps. A time of 0 fails this test
        // at once, so nothing is divided by 0.
        if (age < fade.time) {
            state.volume = std::lerp(fade.from, fade.to, std::chrono::duration<double>(age) / fade.time);
            device.setVolume(channel, state.volume);
            continue;
        }
        setVolume(channel, fade.to);
        if (fade.stops) stop(channel);
    }
}

} // namespace vellmoor
