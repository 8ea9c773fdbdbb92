#include "platform/MixerAudio.hpp"
#include "folders/BuildFolders.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace vellmoor {
namespace {

/// Opens the sound through that driver of SDL, and returns what the terminal was told.
std::string openThrough(const char* driver, std::unique_ptr<AudioDevice>& device) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    testing::internal::CaptureStderr();
    device = MixerAudio::open(assetsFolder());
    unsetenv("SDL_AUDIODRIVER");
    return testing::internal::GetCapturedStderr();
}

TEST(MixerAudio, WithNoSoundCardTheTerminalIsToldOnceThatTheGamePlaysSilently) {
    // ALSA with no card behind it has a page of complaints of its own.
    for (const char* driver : {"alsa", "no such card"}) {
        std::unique_ptr<AudioDevice> device;
        const std::string told = openThrough(driver, device);
        if (dynamic_cast<MixerAudio*>(device.get())) continue; // This machine has a card there.
        EXPECT_THAT(told, testing::StartsWith("vellmoor: ")) << driver;
        EXPECT_THAT(told, testing::HasSubstr(" plays silently ")) << driver;
        EXPECT_EQ(std::ranges::count(told, '\n'), 1) << told;
    }
}

TEST(MixerAudio, WithNoSoundCardTheSoundsStillTakeTheirTime) {
    std::unique_ptr<AudioDevice> device;
    openThrough("no such card", device);
    ASSERT_EQ(dynamic_cast<MixerAudio*>(device.get()), nullptr);
    EXPECT_GT(device->lengthOf("sfx_click.wav").value(), 10ms);
    EXPECT_EQ(device->lengthOf("no such sound.wav"), std::nullopt);
    device->play(3, "sfx_click.wav", true);
    device->setVolume(3, 0.5);
    device->stop(3);
}

} // namespace
} // namespace vellmoor
