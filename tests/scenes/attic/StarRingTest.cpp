/*
 * Checks the rules of the star ring without a scene: which stars may be lit, in what order they
 * are kept, and how five of them are judged. Rings are filled through light(), so its refusals
 * apply here too.
 */
#include "scenes/attic/StarRing.hpp"

#include <gtest/gtest.h>

namespace vellmoor {
namespace {

StarRing lit(std::initializer_list<int> stars) {
    StarRing ring;
    for (const int star : stars) ring.light(star);
    return ring;
}

TEST(StarRing, JudgesFiveStarsTogetherAndOnlyTheFishsOrderOnceItHasBeenShown) {
    using enum StarRing::Verdict;
    struct Case {
        std::initializer_list<int> stars;
        bool fishFed;
        StarRing::Verdict verdict;
    };
    // Order counts as much as choice: 2, 8, 6, 3, 4 has the right stars and is still wrong. Fewer
    // than five are not judged yet, whatever they are.
    for (const auto& [stars, fishFed, verdict] : {
             Case{{8, 2, 6, 3, 4}, true, solved},
             Case{{8, 2, 6, 3, 4}, false, wrong},
             Case{{2, 8, 6, 3, 4}, true, wrong},
             Case{{8, 2, 6, 3, 5}, true, wrong},
             Case{{8, 2, 6, 3}, true, notYet},
             Case{{}, true, notYet},
         }) {
        SCOPED_TRACE(testing::PrintToString(std::vector<int>(stars)));
        EXPECT_EQ(lit(stars).judge(fishFed), verdict);
    }
}

TEST(StarRing, LightsAStarOnceAndNoSixthWhileFiveWaitToBeJudged) {
    StarRing ring = lit({8, 2, 8});
    EXPECT_EQ(ring.lit(), (std::vector<int>{8, 2}));
    EXPECT_FALSE(ring.canLight(2));

    ring = lit({8, 2, 6, 3, 4});
    EXPECT_FALSE(ring.canLight(1));
    // Called in spite of canLight() saying no, to show that light() itself refuses a sixth star
    // and leaves the five untouched.
    ring.light(1);
    EXPECT_EQ(ring.lit(), (std::vector<int>{8, 2, 6, 3, 4}));
    EXPECT_EQ(ring.judge(true), StarRing::Verdict::solved);

    ring.clear();
    EXPECT_TRUE(ring.canLight(8));
    EXPECT_EQ(ring.judge(true), StarRing::Verdict::notYet);
}

} // namespace
} // namespace vellmoor
