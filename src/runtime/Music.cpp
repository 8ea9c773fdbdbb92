/*
 * Runs one audio channel through a playlist: a new list fades the old track out, and a timer then
 * starts the first track. From there the end of each track starts the next. The silenced flag and
 * the quiet volume are read when a track starts, so they shape tracks still to come.
 */
#include "runtime/Music.hpp"

#include "engine/Engine.hpp"
#include "runtime/UserSettings.hpp"

namespace vellmoor {
namespace {

constexpr int musicChannel = 1;

} // namespace

Music::Music(Engine& engine, const UserSettings& settings) : engine(engine), settings(settings), director(engine) {
    setVolume(settings.musicVolume);
}

Music::~Music() { engine.audio.stop(musicChannel); }

void Music::playMusic(std::vector<int> tracks) {
    if (tracks == playlist) return;
    playlist = std::move(tracks);
    nextTrack = 0;
    engine.audio.fadeOut(musicChannel, bgMusicFadeTime);
    // A second request during the fade replaces the first one's timer, so only the latest list is
    // started.
    changeOfList.cancel();
    changeOfList = director.after(bgMusicFadeTime, [this] { playNextTrack(); });
}

void Music::playNextTrack() {
    engine.audio.stop(musicChannel);
    if (playlist.empty()) return;
    // The remainder wraps round: three tracks play as 0, 1, 2, 0.
    const int track = playlist[nextTrack++ % playlist.size()];
    const auto onEnd = [this](bool completed) {
        // A track that runs out while it fades must not start the new list ahead of time.
        if (completed && !changeOfList.isPending()) playNextTrack();
    };
    engine.audio.play(musicChannel, "game" + std::to_string(track) + ".mp3", {.onEnd = onEnd});
    // Taken and reset to 0, so it serves a single track.
    const double quiet = std::exchange(quietVolume, 0);
    engine.audio.fadeTo(musicChannel, bgMusicHasBeenSilenced ? quiet : settings.musicVolume, bgMusicFadeTime);
}

void Music::fadeOutBGMusic(double volume) {
    bgMusicHasBeenSilenced = true;
    engine.audio.fadeTo(musicChannel, volume, usualFadeTime);
}

void Music::fadeInBGMusic() {
    bgMusicHasBeenSilenced = false;
    engine.audio.fadeTo(musicChannel, settings.musicVolume, usualFadeTime);
}

void Music::startQuietly(double volume) {
    // Touches no sound now; the level is used when the next track starts.
    bgMusicHasBeenSilenced = true;
    quietVolume = volume;
}

void Music::setVolume(double volume) { engine.audio.setVolume(musicChannel, volume); }

} // namespace vellmoor
