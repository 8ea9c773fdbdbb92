#include "bake/sound/Music.hpp"

#include "bake/sound/Workbench.hpp"

#include <sstream>
#include <stdexcept>

namespace vellmoor::bake {
namespace {

constexpr double musicLoudness = -22;

/// abc2midi reports what is wrong with a score, and then succeeds all the same.
void throwFirstComplaint(const std::string& report) {
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("Error") || line.starts_with("Warning")) throw std::runtime_error(line);
}

} // namespace

Audio playScore(const std::string& score) {
    // Without it FluidSynth would quietly fall back on another.
    if (!std::filesystem::exists(soundFont)) throw std::runtime_error(std::string(soundFont) + " is not installed");

    const Workbench bench;
    bench.write("score.abc", score);
    throwFirstComplaint(bench.run({"abc2midi", "score.abc", "-o", "score.mid"}));
    // A settings file of our own also keeps the user's from being read.
    bench.write("hall.txt", "set synth.reverb.room-size 0.7\nset synth.reverb.damp 0.4\nset synth.reverb.level 0.7\n");
    bench.run({"fluidsynth", "--no-midi-in", "--no-shell", "--quiet", "--load-config=hall.txt", "--chorus=0",
               "--sample-rate=" + std::to_string(Audio::sampleRate), "--audio-file-format=float",
               "--fast-render=score.wav", "-o", "synth.dynamic-sample-loading=1", soundFont, "score.mid"});

    Audio audio = Audio::read(bench.path("score.wav"));
    audio.level(audio.loudness(), musicLoudness);
    audio.trimEnd();
    return audio;
}

void writeMp3(const Audio& audio, const std::filesystem::path& file) {
    const Workbench bench;
    audio.write(bench.path("track.wav"));
    bench.run({"lame", "--quiet", "--noreplaygain", "-V4", "track.wav", std::filesystem::absolute(file).string()});
}

} // namespace vellmoor::bake
