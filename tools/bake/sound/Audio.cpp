/*
 * Reads, measures, levels, trims and writes sounds held as interleaved float samples at one fixed
 * rate. Loudness comes from libebur128, either over the whole sound or at its loudest moment, and
 * the caller passes the measured value on to the levelling step. Sizes are counted in frames when
 * talking to the meter and in samples when indexing, with the channel count converting between
 * them.
 */
#include "bake/sound/Audio.hpp"

#include <ebur128.h>
#include <fmt/format.h>
#include <sndfile.hh>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

namespace vellmoor::bake {
namespace {

constexpr double silentBelow = -65;

auto newMeter(int channels, int mode) {
    const auto destroy = [](ebur128_state* state) { ebur128_destroy(&state); };
    std::unique_ptr<ebur128_state, decltype(destroy)> meter(ebur128_init(channels, Audio::sampleRate, mode));
    if (!meter) throw std::runtime_error("cannot start the loudness meter");
    // The game plays a mono sound on both loudspeakers.
    if (channels == 1) ebur128_set_channel(meter.get(), 0, EBUR128_DUAL_MONO);
    return meter;
}

} // namespace

Audio Audio::read(const std::filesystem::path& file) {
    SndfileHandle in(file.string());
    if (in.error()) throw std::runtime_error(fmt::format("cannot read {}: {}", file.string(), in.strError()));
    if (in.samplerate() != sampleRate)
        throw std::runtime_error(fmt::format("{} is not sampled at {} Hz", file.string(), sampleRate));

    Audio audio{in.channels(), std::vector<float>(in.frames() * in.channels())};
    // Shrinks to the frames really read, in case the file holds fewer than its header says.
    audio.samples.resize(in.readf(audio.samples.data(), in.frames()) * in.channels());
    return audio;
}

void Audio::write(const std::filesystem::path& file) const {
    SndfileHandle out(file.string(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, channels, sampleRate);
    if (out.error() || out.write(samples.data(), std::ssize(samples)) != std::ssize(samples))
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), out.strError()));
}

std::size_t Audio::framesIn(double seconds) { return std::lround(seconds * sampleRate); }

float Audio::peak() const {
    float highest = 0;
    for (const float sample : samples) highest = std::max(highest, std::abs(sample));
    return highest;
}

double Audio::loudness() const {
    const auto meter = newMeter(channels, EBUR128_MODE_I);
    ebur128_add_frames_float(meter.get(), samples.data(), frames());
    double result = 0;
    // Silence gives minus infinity, which the levelling step then rejects.
    ebur128_loudness_global(meter.get(), &result);
    return result;
}

double Audio::loudestMoment() const {
    constexpr unsigned long windowMilliseconds = 100;
    const std::size_t step = framesIn(0.02);
    const auto meter = newMeter(channels, EBUR128_MODE_M);
    double loudest = -std::numeric_limits<double>::infinity();
    for (std::size_t frame = 0; frame < frames(); frame += step) {
        ebur128_add_frames_float(meter.get(), &samples[frame * channels], std::min(step, frames() - frame));
        // Starting from the loudest value so far means that a failed measurement changes nothing.
        double moment = loudest;
        ebur128_loudness_window(meter.get(), windowMilliseconds, &moment);
        loudest = std::max(loudest, moment);
    }
    return loudest;
}

void Audio::level(double measured, double wanted) {
    // This has to come first: a NaN is neither below the silence limit nor noticed by the peak, so
    // the later tests would let it through. The samples are not touched until every test has
    // passed.
    if (!std::ranges::all_of(samples, [](float sample) { return std::isfinite(sample); }))
        throw std::runtime_error("an instrument blew up");
    if (measured < silentBelow) throw std::runtime_error("the sound is silent");

    // From -26 to -20 dB the gain is 10^(6 / 20), about 2. A peak of 0.6 would then reach 1.197
    // and be refused as clipping by 1.6 dB.
    const auto gain = static_cast<float>(std::pow(10, (wanted - measured) / 20));
    if (const float highest = peak() * gain; highest >= 1)
        throw std::runtime_error(fmt::format("the sound clips by {:.1f} dB", 20 * std::log10(highest)));
    for (float& sample : samples) sample *= gain;
}

void Audio::trimEnd() {
    // A thousandth of the peak is 60 dB below it. In a silent sound no sample exceeds the limit of
    // 0, so everything is removed.
    const float audible = peak() / 1000;
    const auto last = std::find_if(samples.rbegin(), samples.rend(), [&](float s) { return std::abs(s) > audible; });
    // Rounded up to whole frames: in stereo, a last audible sample at index 6 makes 7 samples, and
    // 8 are kept.
    samples.resize((samples.rend() - last + channels - 1) / channels * channels);

    const std::size_t fade = std::min(framesIn(0.02) * channels, samples.size());
    // Runs backwards from the end, so the very last sample becomes 0 and the sound stops without a
    // click.
    for (std::size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

} // namespace vellmoor::bake
