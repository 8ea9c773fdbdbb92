#include "platform/MixerAudio.hpp"
#include "folders/BuildFolders.hpp"

#include <gmock/gmock.h>

#include <cstdlib>

namespace vellmoor {
namespace {

TEST(MixerAudio, WithNoSoundCardTheSoundsStillTakeTheirTime) {
    setenv("SDL_AUDIODRIVER", "no such card", 1);
    const std::unique_ptr<AudioDevice> device = MixerAudio::open(assetsFolder());
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_EQ(dynamic_cast<MixerAudio*>(device.get()), nullptr);
    EXPECT_GT(device->lengthOf("sfx_click.wav").value(), 10ms);
    EXPECT_EQ(device->lengthOf("no such sound.wav"), std::nullopt);
    device->play(3, "sfx_click.wav", true);
    device->setVolume(3, 0.5);
    device->stop(3);
}

} // namespace
} // namespace vellmoor
