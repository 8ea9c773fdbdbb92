/*
 * Bakes short effects and tunes through the real oven and measures the audio files that result.
 * `effects` and `music` write a recipe or score into a scratch folder and turn it into jobs,
 * `bake` runs the jobs and returns the errors, and `asset` says where an output lies. Building
 * jobs and baking them are separate steps, so a test can compare keys without baking or bake the
 * same jobs twice.
 */
#include "bake/Oven.hpp"
#include "bake/sound/Audio.hpp"
#include "bake/sound/SoundJobs.hpp"
#include "bake/sound/Workbench.hpp"
#include "folders/BuildFolders.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <sstream>
#include <utility>

namespace vellmoor::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const fs::path orchestra = sourceFolder() / "sound" / "orchestra.orc";

class SoundBake : public testing::Test {
protected:
    // Each call overwrites the same `area.sfx`, so the recipes of an earlier call survive only in
    // the jobs it returned.
    std::vector<Job> effects(const std::string& recipes) {
        folder.write("area.sfx", recipes);
        return effectJobs(orchestra, {folder.path("area.sfx")});
    }

    // The header sets four quarter notes to a bar at 120 a minute, so a full bar lasts 2 seconds.
    std::vector<Job> music(const std::string& name, const std::string& bars) {
        folder.write(name + ".abc", "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n" + bars + "\n");
        return musicJobs({folder.path(name + ".abc")});
    }

    // Naming a different cache folder forces the jobs to be baked afresh.
    std::vector<std::string> bake(const std::vector<Job>& jobs, const std::string& cache = "cache") {
        std::ostringstream log;
        return Oven({.assets = folder.path("assets"), .cache = folder.path(cache), .complete = false}, log).bake(jobs);
    }

    fs::path asset(const std::string& name) const { return folder.path("assets") / name; }

    Workbench folder;
};

TEST_F(SoundBake, EffectsComeOutEquallyLoudUnlessTheyAskOtherwise) {
    ASSERT_THAT(bake(effects("effect faint\n Chime 0 1 C5 -25\n"
                             "effect strong\n Air 0 1 900 10\n"
                             "effect hushed level=-6\n Air 0 1 900 10\n")),
                IsEmpty());

    // The recipes ask for -25 and 10, yet `faint` and `strong` must end up within 0.1 of each
    // other; only `level=-6` may set an effect apart, by just that amount.
    const double strong = Audio::read(asset("strong.wav")).loudestMoment();
    EXPECT_NEAR(Audio::read(asset("faint.wav")).loudestMoment(), strong, 0.1);
    EXPECT_NEAR(Audio::read(asset("hushed.wav")).loudestMoment(), strong - 6, 0.1);
}

TEST_F(SoundBake, ALoopJoinsWithoutAClickOrAGap) {
    // A quarter of a cycle is left over at the end, and the chime rings on across it.
    ASSERT_THAT(bake(effects("loop drone 1 room=0\n Beep 0 1 100.25 0 tone=0\n Chime .9 .6 C3 -6 tone=0\n")),
                IsEmpty());
    const Audio loop = Audio::read(asset("drone.wav"));
    // The chime runs from 0.9 to 1.5 seconds, but the file must still be exactly one second long.
    ASSERT_EQ(loop.frames(), Audio::sampleRate);

    // Tones this low move by a fiftieth of their height from one sample to the next.
    float previous = loop.samples.back();
    // `previous` starts at the last sample, so the first difference measured is the one across the
    // join.
    float steepest = 0;
    for (const float sample : loop.samples)
        steepest = std::max(steepest, std::abs(sample - std::exchange(previous, sample)));
    EXPECT_LT(steepest, loop.peak() / 20);

    // The last hundredth of a second must keep a fifth of the peak, since fading the end to
    // silence would also hide a click but leave a gap.
    const Audio join{1, {loop.samples.end() - Audio::framesIn(0.01), loop.samples.end()}};
    EXPECT_GT(join.peak(), loop.peak() / 5);
}

TEST_F(SoundBake, NoiseAndChanceBakeTheSameEveryTime) {
    const auto jobs = effects("effect spill\n Water 0 .4 900 0 rate=60\n Gravel 0,.2 .2 1500 0 rate=400 vary=.2\n");
    ASSERT_THAT(bake(jobs), IsEmpty());
    const std::string first = readFile(asset("spill.wav"));
    fs::remove(asset("spill.wav"));

    // With the file removed and a new cache, the second result has to be computed again and cannot
    // be a copy of the first.
    ASSERT_THAT(bake(jobs, "another cache"), IsEmpty());
    // Compared inside `EXPECT_TRUE` so that a mismatch does not print two whole sound files.
    EXPECT_TRUE(readFile(asset("spill.wav")) == first);
}

TEST_F(SoundBake, AnEditRebakesOnlyItsOwnRecipe) {
    const auto before = effects("effect a\n Wood 0 .1 300 0\neffect b\n Wood 0 .1 300 0 vary=.1\n");
    const auto after = effects("effect a\n Wood 0,1 .1 300 0\n# Moved.\neffect b\n Wood  0  .1 300 0 vary=.1\n");

    // Recipe `a` gains a second start and so a new key. Recipe `b` only moves down a line and
    // changes its spacing, so its key must stay, even though `vary` makes it depend on chance.
    EXPECT_NE(before.at(0).key, after.at(0).key);
    EXPECT_EQ(before.at(1).key, after.at(1).key);
}

TEST_F(SoundBake, ABadEffectFailsWithItsFileAndReasonAndLeavesNothing) {
    const std::pair<std::string, std::string> cases[] = {
        {"effect bad\n", "area.sfx: bad: the sound is silent"},
        {"loop bad 1\n Air 0 1 900 -60\n", "area.sfx: bad: the sound is silent"},
        {"effect bad level=20\n Wood 0 .1 300 0\n", "area.sfx: bad: the sound clips by"},
        {"effect bad\n Wood 0 .1 300 0\neffect bad\n Wood 0 .1 400 0\n", "area.sfx: bad.wav is already declared"},
    };
    for (const auto& [recipes, message] : cases) {
        // `ElementsAre` with one matcher also demands that there is exactly one error.
        EXPECT_THAT(bake(effects(recipes)), ElementsAre(HasSubstr(message)));
        EXPECT_FALSE(fs::exists(asset("bad.wav")));
    }
    // An unknown instrument is found while the recipes are read, so `effects` itself throws before
    // there is any job to bake.
    EXPECT_THAT([&] { effects("effect bad\n Room 0 1 100 0\n"); },
                testing::ThrowsMessage<BakeError>(HasSubstr("area.sfx: line 2: unknown instrument 'Room'")));
}

TEST_F(SoundBake, ABrokenOrchestraFailsWithWhatCsoundSays) {
    folder.write("broken.orc", "instr Wood\n  aSound nonsuch 1\nendin\n");
    folder.write("area.sfx", "effect knock\n Wood 0 .1 300 0\n");

    EXPECT_THAT(bake(effectJobs(folder.path("broken.orc"), {folder.path("area.sfx")})),
                ElementsAre(testing::AllOf(HasSubstr("csound failed"), HasSubstr("nonsuch"))));
}

TEST_F(SoundBake, TracksComeOutEquallyLoudHoweverTheyArePlayed) {
    ASSERT_THAT(bake(music("soft", "!p! G c d e | g4 |")), IsEmpty());
    ASSERT_THAT(bake(music("loud", "%%MIDI program 48\n!ff! [CEG]4 | [CFA]4 |")), IsEmpty());

    const Audio soft = Audio::read(asset("soft.mp3"));
    EXPECT_NEAR(soft.loudness(), Audio::read(asset("loud.mp3")).loudness(), 0.5);
    // Two bars last 4 seconds; the range of 3.5 to 6.5 leaves room for the last note to die away.
    EXPECT_NEAR(soft.seconds(), 5, 1.5);
}

TEST_F(SoundBake, ABarOfTheWrongLengthFailsTheScore) {
    // The middle bar has three beats where the metre asks for four.
    EXPECT_THAT(bake(music("slip", "G c d e | g3 | c4 |")),
                ElementsAre(testing::AllOf(HasSubstr("slip.abc"), HasSubstr("Bar"))));
    EXPECT_FALSE(fs::exists(asset("slip.mp3")));
}

} // namespace
} // namespace vellmoor::bake
