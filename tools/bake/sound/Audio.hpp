#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

namespace vellmoor::bake {

/// A recording in memory. Loudness is in LUFS, as EBU R 128 measures it.
struct Audio {
    static constexpr int sampleRate = 44100;

    int channels = 1;
    std::vector<float> samples; ///< interleaved; full scale is 1

    static Audio read(const std::filesystem::path& file);
    /// As a 16-bit WAV file.
    void write(const std::filesystem::path& file) const;

    static std::size_t framesIn(double seconds);
    std::size_t frames() const { return samples.size() / channels; }
    double seconds() const { return static_cast<double>(frames()) / sampleRate; }

    float peak() const;
    /// Over the whole recording: the measure for music and loops.
    double loudness() const;
    /// Of the loudest tenth of a second: the measure for a single event, whatever pauses it has.
    double loudestMoment() const;

    /// Brings a recording measured at `measured` to `wanted`. Throws if it is silent or would clip.
    void level(double measured, double wanted);
    /// Drops the inaudible end, and fades out what is left.
    void trimEnd();
};

} // namespace vellmoor::bake
