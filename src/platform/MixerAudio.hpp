#pragma once

#include "engine/Audio.hpp"
#include "platform/SilentAudio.hpp"

#include <SDL_mixer.h>

namespace vellmoor {

/// Plays through SDL2_mixer: ".mp3" files as its one stream, all else from memory.
class MixerAudio : public SilentAudio {
public:
    /// Falls back to silence where there is no sound card.
    static std::unique_ptr<AudioDevice> open(const std::filesystem::path& assets);

    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;
    ~MixerAudio() override;

    void play(int channel, std::string_view file, bool looping) override;
    void stop(int channel) override;
    void setVolume(int channel, double volume) override;

private:
    using SilentAudio::SilentAudio;

    struct Free {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };

    std::array<std::unique_ptr<Mix_Chunk, Free>, Audio::channelCount + 1> chunks;
    std::unique_ptr<Mix_Music, Free> stream;
    int streamChannel = 0;
};

} // namespace vellmoor
