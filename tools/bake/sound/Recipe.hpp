#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vellmoor::bake {

/// A value that slides from one end of a note to the other.
struct Glide {
    double from = 1;
    double to = 1;
};

/// One note on one instrument of the orchestra. Times are in seconds, as in a recipe.
struct Note {
    std::string instrument;
    double start = 0;
    double length = 0;
    Glide pitch;     ///< Hz
    double gain = 0; ///< dB
    Glide rate;      ///< events a second
    double tone = 0.5;
    double attack = 0.01;
    double release = 0.03;
};

/// How one effect is made.
struct Recipe {
    std::string name;
    std::optional<double> loopLength;
    double level = 0; ///< dB above the level that all effects share
    double room = 0.15;
    std::vector<Note> notes;
    std::string text; ///< its own lines, so that an edit to a neighbour leaves it cached
};

/// Reads a file of recipes (see sound/README.md). Throws, naming the line, at the first mistake.
std::vector<Recipe> parseRecipes(const std::string& text, const std::set<std::string>& instruments);

} // namespace vellmoor::bake
