/*
 * Has sox draw a sound's spectrogram in a temporary folder, and loads the picture before that
 * folder goes.
 */
#include "bake/sound/Spectrogram.hpp"

#include "bake/picture/PictureFiles.hpp"
#include "bake/sound/Audio.hpp"
#include "bake/sound/Workbench.hpp"

#include <fmt/format.h>

namespace vellmoor::bake {

Exhibit spectrogram(const fs::path& sound) {
    const Audio audio = Audio::read(sound);
    const Workbench bench;
    audio.write(bench.path("sound.wav"));
    // The picture spans 70 dB below a fixed top of -20 dBFS, whatever the sound's own peak.
    bench.run({"sox", "sound.wav", "--null", "channels", "1", "rate", "24k", "spectrogram", "-r", "-x", "512", "-y",
               "257", "-z", "70", "-Z", "-20", "-o", "sound.png"});
    // MP3 files are music and measured whole.
    const double loudness = sound.extension() == ".mp3" ? audio.loudness() : audio.loudestMoment();
    return {fmt::format("{}  {:.1f} s  {:.0f} LUFS", sound.stem().string(), audio.seconds(), loudness),
            readPicture(bench.path("sound.png"))};
}

} // namespace vellmoor::bake
