#include "platform/MixerAudio.hpp"

#include <SDL.h>

#include <cmath>

namespace vellmoor {

std::unique_ptr<AudioDevice> MixerAudio::open(const std::filesystem::path& assets) {
    constexpr int rate = 44100, speakers = 2, bufferFrames = 1024;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::make_unique<SilentAudio>(assets);
    if (Mix_OpenAudio(rate, AUDIO_S16SYS, speakers, bufferFrames) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<SilentAudio>(assets);
    }
    Mix_AllocateChannels(Audio::channelCount + 1);
    return std::make_unique<MixerAudio>(assets);
}

MixerAudio::~MixerAudio() {
    chunks = {};
    stream.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::play(int channel, std::string_view file, bool looping) {
    const std::string path = (assets / file).string();
    const int repeats = looping ? -1 : 0;
    if (file.ends_with(".mp3")) {
        stream.reset(Mix_LoadMUS(path.c_str()));
        streamChannel = channel;
        Mix_VolumeMusic(Mix_Volume(channel, -1));
        if (stream) Mix_PlayMusic(stream.get(), repeats);
    } else {
        auto& chunk = chunks.at(channel);
        chunk.reset(Mix_LoadWAV(path.c_str()));
        if (chunk) Mix_PlayChannel(channel, chunk.get(), repeats);
    }
}

void MixerAudio::stop(int channel) {
    // Freeing a sound halts it.
    chunks.at(channel).reset();
    if (channel == streamChannel) stream.reset();
}

void MixerAudio::setVolume(int channel, double volume) {
    const int level = static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
    Mix_Volume(channel, level);
    if (channel == streamChannel) Mix_VolumeMusic(level);
}

} // namespace vellmoor
