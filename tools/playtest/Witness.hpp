#pragma once

#include "engine/Platform.hpp"

#include <optional>
#include <vector>

namespace vellmoor {

/// Stands between the game and a platform, and notes what was heard and what was missing.
class Witness final : AudioDevice, System {
public:
    explicit Witness(Platform real) : real(real) {}

    Platform platform() { return {real.graphics, *this, *this}; }

    std::vector<std::string> soundsStarted; ///< File names.
    std::vector<std::string> missing;
    /// The year that the device's clock tells, in place of the real one's.
    std::optional<int> year;

private:
    std::optional<Duration> lengthOf(std::string_view file) override { return real.audio.lengthOf(file); }
    void play(int channel, std::string_view file, bool looping) override {
        soundsStarted.emplace_back(file);
        real.audio.play(channel, file, looping);
    }
    void stop(int channel) override { real.audio.stop(channel); }
    void setVolume(int channel, double volume) override { real.audio.setVolume(channel, volume); }

    const Device& device() const override { return real.system.device(); }
    LocalTime localTime() const override {
        LocalTime now = real.system.localTime();
        now.year = year.value_or(now.year);
        return now;
    }
    void openLink(std::string_view address) override { real.system.openLink(address); }
    void hideCursor() override { real.system.hideCursor(); }
    void reportMissing(std::string_view what) override { missing.emplace_back(what); }

    Platform real;
};

} // namespace vellmoor
