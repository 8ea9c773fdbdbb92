/*
 * Measures a sound from its header through libsndfile and caches the answer, a failed opening
 * included, so each name is opened once.
 */
#include "platform/SilentAudio.hpp"

#include <sndfile.hh>

namespace vellmoor {

std::optional<Duration> SilentAudio::lengthOf(std::string_view file) {
    if (const auto known = lengths.find(file); known != lengths.end()) return known->second;
    const SndfileHandle sound((assets / file).string());
    std::optional<Duration> length;
    // Rounded down, then one added: 44100 frames at 44100 Hz give 1001.
    if (sound.error() == SF_ERR_NO_ERROR) length = Duration(1 + sound.frames() * 1000 / sound.samplerate());
    return lengths.emplace(file, length).first->second;
}

} // namespace vellmoor
