/*
 * Sprays a ball under different covers and checks where the paint ends up. PaintJob keeps its
 * results in the GameData it is given, so the tests set the covers and read the colors there
 * directly.
 */
#include "scenes/front/PaintJob.hpp"

#include <gtest/gtest.h>

namespace vellmoor {
namespace {

TEST(PaintJob, SprayLandsOnTheBallOrOnWhatCoversIt) {
    struct Case {
        bool shieldUp;
        bool starsIn;
        std::array<int, 4> ball;
        std::array<bool, 3> stained;
    };
    // Red first paints the bare ball 1 all over, then blue, 2, lands where nothing is in the way.
    // Stencils cover the two middle regions and the shield the last two. With both on, only the
    // first region turns blue, giving {2, 1, 1, 1}, and the lower stencils stay unstained behind
    // the shield.
    for (const Case& expected :
         {Case{false, false, {2, 2, 2, 2}, {false, false, false}}, Case{false, true, {2, 1, 1, 2}, {false, true, true}},
          Case{true, false, {2, 2, 1, 1}, {true, false, false}}, Case{true, true, {2, 1, 1, 1}, {true, true, false}}}) {
        SCOPED_TRACE(testing::Message() << "shield " << expected.shieldUp << ", stencils " << expected.starsIn);
        GameData story;
        PaintJob job(story);
        job.spray(Paint::red);
        story.sprayBoothShieldUp = expected.shieldUp;
        story.sprayBoothStarsIn = expected.starsIn;
        job.spray(Paint::blue);

        EXPECT_EQ(story.sprayRegionColor, expected.ball);
        EXPECT_EQ(
            (std::array{story.sprayShieldBluePaint, story.sprayStarsUpperBluePaint, story.sprayStarsLowerBluePaint}),
            expected.stained);
    }
}

TEST(PaintJob, StainsGatherUntilTheWashLeavesNoTrace) {
    GameData story;
    PaintJob job(story);
    story.sprayBoothStarsIn = true;
    job.spray(Paint::yellow);
    // The shield now hides the lower stencils, so red reaches only the upper ones. Those keep
    // their yellow stain beneath it.
    story.sprayBoothShieldUp = true;
    job.spray(Paint::red);

    EXPECT_TRUE(job.isStained(PaintJob::Cover::upperStencils, Paint::yellow));
    EXPECT_EQ(job.lastStain(PaintJob::Cover::upperStencils), Paint::red);
    EXPECT_EQ(job.lastStain(PaintJob::Cover::lowerStencils), Paint::yellow);

    job.wash();
    // Comparing the whole story means that the wash must also undo the shield and the stencils set
    // above.
    EXPECT_EQ(story, GameData());
}

} // namespace
} // namespace vellmoor
