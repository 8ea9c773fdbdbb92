#pragma once

#include "bake/sound/Audio.hpp"

#include <filesystem>
#include <string>

namespace vellmoor::bake {

/// The General MIDI samples that scores are played on.
inline constexpr const char* soundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";

/// Plays a score in ABC notation, at the loudness that all tracks share. Throws at any slip in it, even a short bar.
Audio playScore(const std::string& score);

void writeMp3(const Audio& audio, const std::filesystem::path& file);

} // namespace vellmoor::bake
