#pragma once

#include "engine/Director.hpp"

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vellmoor {

struct UserSettings;

/// Effects that are played one at a time, at random. A package is known by its address.
struct AmbientPackage {
    std::span<const std::string_view> effects;
};

inline constexpr auto birdSongs =
    std::to_array<std::string_view>({"vm2_sfx_birds1", "vm2_sfx_birds2", "vm2_sfx_birds3"});
inline constexpr AmbientPackage sfxAmbientBirds{birdSongs};

/// What the player hears in one place: its loops and ambient packages, each at its level.
struct Soundscape {
    struct Loop {
        std::string name;
        double factor = 1;
    };
    struct Ambience {
        const AmbientPackage* package;
        double factor = 1;
        Duration shortestPause{};
        Duration longestPause{};
    };

    std::vector<Loop> loops;
    std::vector<Ambience> ambience;
};

/// Sound effects, by their names without ".wav". Each `factor` multiplies the player's effects volume.
/// Loops and packages outlast the scene that started them, until a soundscape leaves them out.
class Sound {
public:
    Sound(Engine& engine, const UserSettings& settings);
    ~Sound();

    void playSFX(std::string_view name, double factor = 1);

    /// A loop that is running already glides to the new level.
    void playLoopingSFX(std::string_view name, double factor = 1);
    void stopLoopingSFX(std::string_view name);

    /// A package that is running already takes the new level and pauses.
    void playAmbientSFX(const AmbientPackage& package, double factor, Duration shortestPause, Duration longestPause);
    /// An effect that has begun plays to its end.
    void stopAmbientSFX(const AmbientPackage& package);

    void stopLoopsAndAmbience();

    /// Moves on to another place: what it does not name fades out, and what it names starts or glides to its level.
    void playSoundscape(const Soundscape& soundscape);

    /// Sets the level of whatever is playing, for a slider to be heard. The setting itself is not changed.
    void setVolume(double volume);

private:
    struct RunningAmbience {
        double factor = 1;
        Duration shortestPause{};
        Duration longestPause{};
        std::optional<int> channel; ///< While one of its effects plays.
        Timer pause;
    };

    std::optional<int> start(std::string_view name, double factor, bool looping, std::function<void(bool)> onEnd = {});
    void glide(int channel, double factor);
    void fadeOutAllBut(const Soundscape& soundscape);
    void pauseAmbience(const AmbientPackage& package);
    void playNextAmbientSFX(const AmbientPackage& package);

    Engine& engine;
    const UserSettings& settings;
    std::map<std::string, int, std::less<>> loopChannels;
    std::map<const AmbientPackage*, RunningAmbience> ambiences;
    Director director;
};

} // namespace vellmoor
