/*
 * Checks how recipe text becomes notes and how mistakes in it are reported, without baking any
 * sound. The tests go through `parse`, which supplies a fixed list of instruments in place of an
 * orchestra.
 */
#include "bake/sound/Recipe.hpp"

#include <gmock/gmock.h>

namespace vellmoor::bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::vector<Recipe> parse(const std::string& text) { return parseRecipes(text, {"Wood", "Chime"}); }

TEST(SoundRecipe, RunsStopShortOfTheirEndAndPitchesTakeTurns) {
    const auto notes = parse("effect tune # a comment\n"
                             "  Chime 0..0.9/.3,2  .5  A4,F#5>100  -6\n")
                           .at(0)
                           .notes;

    // The run `0..0.9/.3` gives 0, 0.3 and 0.6 but not its end, and the single start 2 makes the
    // fourth note.
    ASSERT_EQ(notes.size(), 4);
    EXPECT_DOUBLE_EQ(notes[2].start, 0.6);
    EXPECT_DOUBLE_EQ(notes[3].start, 2);
    // Two pitches alternate over four notes, so notes 0 and 2 get A4, which holds 440, and notes 1
    // and 3 glide from F#5 down to 100.
    EXPECT_DOUBLE_EQ(notes[2].pitch.to, 440);
    EXPECT_NEAR(notes[3].pitch.from, 739.99, 0.01);
    EXPECT_DOUBLE_EQ(notes[3].pitch.to, 100);
}

TEST(SoundRecipe, VariedNotesDifferWithinTheirBounds) {
    const auto notes = parse("effect steps\n Wood 0..2/.1 .1 1000 0 vary=.1\n").at(0).notes;

    std::set<double> pitches;
    // `vary=.1` allows a tenth of 1000 either way.
    for (const Note& note : notes) {
        EXPECT_NEAR(note.pitch.from, 1000, 100);
        pitches.insert(note.pitch.from);
    }
    // Steps of 0.1 from 0 up to but not including 2 make 20 notes, and a set of 20 means that no
    // two share a pitch.
    EXPECT_EQ(pitches.size(), 20);
}

TEST(SoundRecipe, MistakesAreReportedWithTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"Wood 0 1 100 0", "line 1: no 'effect' or 'loop' line"},
        {"effect ../knock", "line 1: a name is letters"},
        {"loop rain", "line 1: expected 'effect NAME' or 'loop NAME LENGTH'"},
        {"effect a\n\nKazoo 0 1 100 0", "line 3: unknown instrument 'Kazoo'"},
        {"effect a\nWood 0 1 100", "line 2: expected 'INSTRUMENT START"},
        {"effect a\nWood 0 1s 100 0", "expected a number, not '1s'"},
        {"effect a\nWood 0 1 100> 0", "expected a number, not ''"},
        {"effect a\nWood 0 1 100 nan", "expected -60 to 20, not 'nan'"},
        {"effect a\nWood 0..1/0 1 100 0", "expected 0.001 to 60, not '0'"},
        {"effect a\nWood 0..1 1 100 0", "expected FIRST..END/STEP"},
        {"effect a\nWood 0 1 100 0 tune=1", "unknown option 'tune'"},
        {"effect a\nWood 0 1 100 0 tone=1 tone=0", "repeated option 'tone'"},
        {"loop a 2\nWood 2 1 100 0", "a note starts after the loop's end"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&text = text] { parse(text); }, ThrowsMessage<std::runtime_error>(HasSubstr(message))) << text;
}

} // namespace
} // namespace vellmoor::bake
