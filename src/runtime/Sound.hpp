#pragma once

#include "engine/Director.hpp"
#include "runtime/Soundscape.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vellmoor {

struct UserSettings;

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
    /// The level that a loop playing now was last asked for, as a factor of the effects volume, even while it glides.
    [[nodiscard]] std::optional<double> loopLevel(std::string_view name) const;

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
    struct RunningLoop {
        int channel;
        double factor;
    };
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
    std::map<std::string, RunningLoop, std::less<>> loops;
    std::map<const AmbientPackage*, RunningAmbience> ambiences;
    Director director;
};

} // namespace vellmoor
