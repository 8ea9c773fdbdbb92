#pragma once

#include "engine/Director.hpp"
#include "engine/Platform.hpp"

#include <array>

namespace vellmoor {

/// Channels numbered from 1, each with a volume of its own. They keep the game's time, so that they behave alike
/// with a sound card and without.
class Audio {
public:
    static constexpr int channelCount = 32;

    struct Options {
        bool looping = false;
        /// Told whether the sound played to its end or was stopped. Never called from inside another call.
        std::function<void(bool completed)> onEnd;
    };

    Audio(Engine& engine, AudioDevice& device, System& system);
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    ~Audio();

    /// Replaces what the channel plays with a file such as "sfx_click.wav". Returns false if there is no such file.
    bool play(int channel, std::string_view file, Options options);
    void stop(int channel);
    [[nodiscard]] bool isPlaying(int channel) const { return at(channel).playing; }
    [[nodiscard]] std::optional<int> firstFreeChannel(int from) const;

    [[nodiscard]] double volume(int channel) const { return at(channel).volume; }
    /// Cancels a fade under way.
    void setVolume(int channel, double volume);
    /// The sound plays on.
    void fadeTo(int channel, double volume, Duration time);
    /// The sound stops at the end, and the channel is left silent.
    void fadeOut(int channel, Duration time);

private:
    struct Fade {
        double from = 0, to = 0;
        Steps start{};
        Duration time{};
        bool stops = false;
    };
    struct Channel {
        double volume = 1;
        bool playing = false;
        std::optional<Fade> fade;
        Timer end;
        std::function<void(bool)> onEnd;
    };

    Channel& at(int channel) { return channels.at(channel - 1); }
    [[nodiscard]] const Channel& at(int channel) const { return channels.at(channel - 1); }
    void advanceFades();

    Engine& engine;
    AudioDevice& device;
    System& system;
    std::array<Channel, channelCount> channels;
    Director director;
};

} // namespace vellmoor
