#pragma once

#include "engine/Director.hpp"

#include <vector>

namespace vellmoor {

struct UserSettings;

/// Plays a list of the tracks "game1.mp3" to "game10.mp3", round and round.
class Music {
public:
    static constexpr Duration usualFadeTime = 1000ms;

    Music(Engine& engine, const UserSettings& settings);
    ~Music();

    /// The old list fades out and the new one fades in. Asking for the list that is playing changes nothing.
    void playMusic(std::vector<int> tracks);

    /// The present track plays on at `volume`; those after it are silent until `fadeInBGMusic`.
    void fadeOutBGMusic(double volume = 0);
    void fadeInBGMusic();
    /// `fadeOutBGMusic` for the list that has just been asked for: it is its first track that plays at `volume`.
    void startQuietly(double volume);

    /// Sets the level of the present track, for a slider to be heard. The setting itself is not changed.
    void setVolume(double volume);

    /// Of the change between lists, and of the start of each track.
    Duration bgMusicFadeTime = usualFadeTime;
    bool bgMusicHasBeenSilenced = false;

private:
    void playNextTrack();

    Engine& engine;
    const UserSettings& settings;
    std::vector<int> playlist;
    std::size_t nextTrack = 0;
    /// Of the next track, if the music is silenced.
    double quietVolume = 0;
    Timer changeOfList;
    Director director;
};

} // namespace vellmoor
