/*
 * Reads recipes line by line and stops at the first mistake. A line that begins with 'effect' or
 * 'loop' goes to heading() and opens a recipe; any other goes to addNotes(), which adds to the
 * latest one, so the order of lines matters. Both read their fixed words first and leave the rest
 * to Options, and number() checks the range of each figure. The helpers throw without saying
 * where, and parseRecipes puts the line number in front.
 */
#include "bake/sound/Recipe.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <random>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace vellmoor::bake {
namespace {

constexpr double longestTime = 60;

[[noreturn]] void reject(std::string_view reason, std::string_view word) {
    throw std::runtime_error(fmt::format("{} '{}'", reason, word));
}

// The pieces are views into `text`, which has to outlive them. There is always at least one, even
// for an empty text, so callers may use front() and back() unchecked. "a,,b" gives three, the
// middle one empty.
std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

double number(std::string_view word, double least, double most) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character it can't use, so without the check of `end` "3x"
    // would pass as 3.
    if (error != std::errc{} || end != word.data() + word.size()) reject("expected a number, not", word);
    // Written as a negation so that "nan", which from_chars accepts, is rejected too.
    if (!(value >= least && value <= most)) reject(fmt::format("expected {} to {}, not", least, most), word);
    return value;
}

double seconds(std::string_view word) { return number(word, 0.001, longestTime); }

/// In Hz, or the name of a note such as A4 or F#5.
double frequency(std::string_view word) {
    // A letter's place in the string is its distance from C in semitones, with '_' for the black
    // keys. A is at 9, so A4 gives 440 Hz; F#5 is 5 + 1 - 9 = -3 semitones from A5, about 740 Hz.
    const auto semitone = std::string_view("C_D_EF_G_A_B").find(word.substr(0, 1));
    if (word.size() < 2 || word[0] == '_' || semitone == std::string_view::npos) return number(word, 0.01, 16000);
    const int sharps = word[1] == '#' ? 1 : 0;
    const double octave = number(word.substr(1 + sharps), 0, 8);
    return 440 * std::exp2(octave - 4 + (static_cast<int>(semitone) + sharps - 9) / 12.0);
}

// Without a '>' the first piece is also the last, so both ends are equal and the value holds
// still.
Glide glide(std::string_view word) {
    const auto ends = split(word, ">");
    if (ends.size() > 2) reject("a glide has two ends, unlike", word);
    return {frequency(ends.front()), frequency(ends.back())};
}

/// A list of times and of runs FIRST..END/STEP, which stop short of their end.
std::vector<double> starts(std::string_view word) {
    std::vector<double> times;
    for (const auto item : split(word, ",")) {
        const auto run = split(item, "..");
        const double first = number(run.front(), 0, longestTime);
        times.push_back(first);
        if (run.size() == 1) continue;

        const auto rest = split(run.back(), "/");
        if (run.size() != 2 || rest.size() != 2) reject("expected FIRST..END/STEP, not", item);
        const double end = seconds(rest.front());
        const double step = seconds(rest.back());
        // 0..1/0.25 gives 0, 0.25, 0.5 and 0.75. Multiplying keeps rounding errors from adding up,
        // and the small margin keeps them from letting in a start at the end itself.
        for (int i = 1; first + i * step < end - 1e-6; ++i) times.push_back(first + i * step);
    }
    return times;
}

/// The KEY=VALUE words that end a line.
class Options {
public:
    // Keys and values are views into `words`, which must outlive this object.
    explicit Options(std::span<const std::string> words) {
        for (const auto& word : words) {
            const auto pair = split(word, "=");
            if (pair.size() != 2) reject("expected KEY=VALUE, not", word);
            if (!values.emplace(pair.front(), pair.back()).second) reject("repeated option", pair.front());
        }
    }

    // Takes the entry out of the map, so that whatever expectNoMore() still finds there is an
    // option nobody asked for. It has to be called after the last take().
    std::optional<std::string_view> take(std::string_view key) {
        const auto entry = values.extract(key);
        return entry ? std::optional(entry.mapped()) : std::nullopt;
    }

    // Leaves `value` as it was if the option is absent, so the caller's default stands.
    void take(std::string_view key, double& value, double least, double most) {
        if (const auto word = take(key)) value = number(*word, least, most);
    }

    void expectNoMore() const {
        if (!values.empty()) reject("unknown option", values.begin()->first);
    }

private:
    std::map<std::string_view, std::string_view> values;
};

Recipe heading(std::span<const std::string> words) {
    const bool loops = words[0] == "loop";
    const std::size_t fixedWords = loops ? 3 : 2;
    if (words.size() < fixedWords) throw std::runtime_error("expected 'effect NAME' or 'loop NAME LENGTH'");

    Recipe recipe;
    recipe.name = words[1];
    if (!std::ranges::all_of(recipe.name, [](unsigned char c) { return std::isalnum(c) || c == '_'; }))
        reject("a name is letters, digits and underscores, unlike", recipe.name);
    // The lower limit also keeps the seam that Orchestra::playLoop blends well inside one round.
    if (loops) recipe.loopLength = number(words[2], 0.5, longestTime);

    Options options(words.subspan(fixedWords));
    options.take("level", recipe.level, -40, 40);
    options.take("room", recipe.room, 0, 1);
    options.expectNoMore();
    return recipe;
}

void addNotes(Recipe& recipe, std::span<const std::string> words) {
    constexpr std::size_t fixedWords = 5;
    if (words.size() < fixedWords) throw std::runtime_error("expected 'INSTRUMENT START LENGTH PITCH GAIN'");

    // What all notes of the line have in common; each start gets a copy, with its own pitch and
    // gain.
    Note plain;
    plain.instrument = words[0];
    plain.length = seconds(words[2]);
    plain.gain = number(words[4], -60, 20);
    double vary = 0;

    Options options(words.subspan(fixedWords));
    if (const auto rate = options.take("rate")) plain.rate = glide(*rate);
    options.take("tone", plain.tone, 0, 1);
    options.take("attack", plain.attack, 0, plain.length);
    options.take("release", plain.release, 0, plain.length);
    options.take("vary", vary, 0, 0.5);
    options.expectNoMore();

    // The standard fixes this generator's numbers, but not what its distributions make of them.
    std::mt19937 dice(recipe.notes.size());
    // Spreads the draws evenly from -vary to +vary. The seed is the number of notes before this
    // line, so a recipe bakes the same each time, yet a line added above changes the draws below
    // it. With vary at 0.1, pitch shifts by up to 10 % and gain by up to 2 dB.
    const auto wobble = [&] { return vary * (2.0 * static_cast<double>(dice()) / std::mt19937::max() - 1); };
    const auto pitches = split(words[3], ",");
    std::size_t played = 0;
    for (const double start : starts(words[1])) {
        if (recipe.loopLength && start >= *recipe.loopLength) reject("a note starts after the loop's end in", words[1]);
        Note& note = recipe.notes.emplace_back(plain);
        // Pitches are dealt out in turn: five starts and three pitches play 1, 2, 3, 1, 2.
        const Glide pitch = glide(pitches[played++ % pitches.size()]);
        // Drawn before the gain's wobble; swapping the two would change the sound of recipes that
        // use vary. Both ends share one factor, so a glide keeps its interval.
        const double detune = 1 + wobble();
        note.start = start;
        note.pitch = {pitch.from * detune, pitch.to * detune};
        note.gain += 20 * wobble();
    }
}

/// A comment starts with a word, so that the sharp in a note's name is none.
std::vector<std::string> wordsOf(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word && !word.starts_with('#');) words.push_back(word);
    return words;
}

} // namespace

std::vector<Recipe> parseRecipes(const std::string& text, const std::set<std::string>& instruments) {
    std::vector<Recipe> recipes;
    std::istringstream lines(text);
    int lineNumber = 1;
    for (std::string line; std::getline(lines, line); ++lineNumber) {
        const auto words = wordsOf(line);
        if (words.empty()) continue;
        try {
            if (words[0] == "effect" || words[0] == "loop") recipes.push_back(heading(words));
            else if (!instruments.contains(words[0])) reject("unknown instrument", words[0]);
            else if (recipes.empty()) reject("no 'effect' or 'loop' line comes before", words[0]);
            else addNotes(recipes.back(), words);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("line {}: {}", lineNumber, error.what()));
        }
        // Only accepted lines get here, so there is a recipe to add to. Comments are gone and
        // spaces evened out, so editing those leaves the digest in effectJob alone.
        recipes.back().text += fmt::format("{}\n", fmt::join(words, " "));
    }
    return recipes;
}

} // namespace vellmoor::bake
