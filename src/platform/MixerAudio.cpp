#include "platform/MixerAudio.hpp"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace vellmoor {
namespace {

/// Sends standard error to nowhere while it lives. Where there is no sound card, the sound libraries write a page of
/// their own reasons there, which would be all that the terminal shows of the game.
class MutedStandardError {
public:
    MutedStandardError() : saved(::dup(STDERR_FILENO)) {
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved >= 0 && nowhere >= 0) ::dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0) ::close(nowhere);
    }
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;
    ~MutedStandardError() {
        if (saved < 0) return;
        std::fflush(stderr);
        ::dup2(saved, STDERR_FILENO);
        ::close(saved);
    }

private:
    int saved;
};

/// Opens the mixer's stream on the sound card, or says why it could not.
std::optional<std::string> failureToOpenMixer() {
    constexpr int rate = 44100, speakers = 2, bufferFrames = 1024;
    const MutedStandardError muted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
    if (Mix_OpenAudio(rate, AUDIO_S16SYS, speakers, bufferFrames) == 0) return std::nullopt;
    std::string failure = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return failure;
}

} // namespace

std::unique_ptr<AudioDevice> MixerAudio::open(const std::filesystem::path& assets) {
    if (const auto failure = failureToOpenMixer()) {
        std::fprintf(stderr, "vellmoor: no sound card answers, so the game plays silently (%s)\n", failure->c_str());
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
