/*
 * Turns a parsed recipe into finished audio by running Csound in a temporary folder. play() hands
 * the recipe to playOnce or playLoop, which settle on the notes and a length; perform() writes
 * them as a score beside the orchestra's source and reads back the recording. One-off effects are
 * then levelled by their loudest moment and trimmed, while loops are cut to exactly one period and
 * levelled as a whole.
 */
#include "bake/sound/Orchestra.hpp"

#include "bake/sound/Workbench.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>

namespace vellmoor::bake {
namespace {

constexpr double effectLoudness = -16;
constexpr double loopLoudness = -26;
constexpr double longestEcho = 2;
constexpr double seam = 0.05;

// The instruments see these as p2 to p11, so the order here has to match theirs. Gain goes out as
// an amplitude factor: -20 dB becomes 0.1.
std::string scoreLine(const Note& note) {
    return fmt::format("i \"{}\" {:f} {:f} {:f} {:f} {:f} {:f} {:f} {:f} {:f} {:f}\n", note.instrument, note.start,
                       note.length, std::pow(10, note.gain / 20), note.pitch.from, note.pitch.to, note.rate.from,
                       note.rate.to, note.tone, note.attack, note.release);
}

/// A loop's notes, played round and round for `length`. One that fills the loop is held instead.
std::vector<Note> repeated(const Recipe& recipe, double length) {
    const double period = *recipe.loopLength;
    std::vector<Note> notes;
    for (Note note : recipe.notes) {
        // The added release falls after the end of the take, so a held note never fades within it.
        // Being longer than the take, it then steps by the whole of it and is added once.
        if (note.start == 0 && note.length == period) note.length = length + note.release;
        const double every = note.length > length ? length : period;
        for (; note.start < length; note.start += every) notes.push_back(note);
    }
    return notes;
}

} // namespace

Orchestra::Orchestra(std::string source) : source_(std::move(source)) {}

std::set<std::string> Orchestra::instruments() const {
    std::set<std::string> names;
    std::istringstream lines(source_);
    for (std::string line; std::getline(lines, line);) {
        std::string keyword;
        std::string name;
        // Room is left out because perform() starts it itself; parseRecipes therefore rejects a
        // recipe line that names it.
        if (std::istringstream(line) >> keyword >> name && keyword == "instr" && name != "Room") names.insert(name);
    }
    return names;
}

Audio Orchestra::play(const Recipe& recipe) const { return recipe.loopLength ? playLoop(recipe) : playOnce(recipe); }

Audio Orchestra::playOnce(const Recipe& recipe) const {
    double end = 0;
    for (const auto& note : recipe.notes) end = std::max(end, note.start + note.length);

    Audio audio = perform(recipe.notes, recipe.room, end + longestEcho);
    audio.level(audio.loudestMoment(), effectLoudness + recipe.level);
    audio.trimEnd();
    return audio;
}

/// Keeps the second time round, in which the first still rings, and lets it start the way the third does: so its
/// last sample runs on into its first.
Audio Orchestra::playLoop(const Recipe& recipe) const {
    // A loop of 4 s needs a take of 8.1 s: the second round lies at 4 to 8 s, and the blend reads
    // on to 8.05 s. The other seam is to spare, so that at() stays in range.
    const double length = 2 * *recipe.loopLength + 2 * seam;
    const Audio take = perform(repeated(recipe, length), recipe.room, length);

    const std::size_t period = Audio::framesIn(*recipe.loopLength);
    const std::size_t blend = Audio::framesIn(seam);
    Audio audio{1, std::vector<float>(period)};
    for (std::size_t i = 0; i < period; ++i) {
        // Frames serve as sample indices here, which holds only while the orchestra puts out a
        // single channel.
        const float second = take.samples.at(period + i);
        const float progress = static_cast<float>(i) / static_cast<float>(blend);
        audio.samples[i] = i < blend ? std::lerp(take.samples.at(2 * period + i), second, progress) : second;
    }
    audio.level(audio.loudness(), loopLoudness + recipe.level);
    return audio;
}

Audio Orchestra::perform(const std::vector<Note>& notes, double room, double length) const {
    std::string score = fmt::format("i \"Room\" 0 {:f} {:f}\n", length, room);
    for (const auto& note : notes) score += scoreLine(note);

    const Workbench bench;
    bench.write("orchestra.orc", source_);
    bench.write("effect.sco", score);
    bench.run({"csound", "--nodisplays", "--messagelevel=0", "-+msg_color=0", "--wave", "--format=float",
               "--output=effect.wav", "orchestra.orc", "effect.sco"});
    return Audio::read(bench.path("effect.wav"));
}

} // namespace vellmoor::bake
