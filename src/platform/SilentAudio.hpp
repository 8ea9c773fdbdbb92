#pragma once

#include "engine/Platform.hpp"

#include <filesystem>
#include <map>

namespace vellmoor {

/// Knows how long each sound lasts, and plays none.
class SilentAudio : public AudioDevice {
public:
    explicit SilentAudio(std::filesystem::path assets) : assets(std::move(assets)) {}

    std::optional<Duration> lengthOf(std::string_view file) override;
    void play(int /*channel*/, std::string_view /*file*/, bool /*looping*/) override {}
    void stop(int /*channel*/) override {}
    void setVolume(int /*channel*/, double /*volume*/) override {}

protected:
    std::filesystem::path assets;

private:
    std::map<std::string, std::optional<Duration>, std::less<>> lengths;
};

} // namespace vellmoor
