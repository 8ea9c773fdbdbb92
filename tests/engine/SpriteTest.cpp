/*
 * Checks sprite sequences and particle emitters by letting the engine run for a set time and
 * reading back frame numbers, live counts and drawn quads. Everything hangs under the fixture's
 * root, so one run moves it all together. The order matters: play or start first, then run, then
 * read.
 */
#include "engine/Sprite.hpp"
#include "engine/Emitter.hpp"
#include "engine/EngineFixture.hpp"

namespace vellmoor {
namespace {

using SpriteTest = EngineFixture;

TEST_F(SpriteTest, PlaysEveryKindOfSequence) {
    using enum Sequence::Direction;
    // Three frames in 300ms give 100ms each, and each expected digit is one such sample. With a
    // play count the sequence stops on its last frame, as in 12333333; without one it loops.
    const std::vector<std::pair<Sequence, std::string>> cases{
        {{{1, 2, 3}, 300ms, 1}, "12333333"},
        {{{1, 2, 3}, 300ms}, "12312312"},
        {{{1, 2, 3}, 300ms, 2, reverse}, "32132111"},
        {{{1, 2, 3}, 300ms, 1, bounce}, "12321111"},
        {{{4, 4, 1}, 300ms}, "44144144"},
    };
    auto& sprite = root.add<Sprite>({}, Sheet{"sheet.png", {48, 48}});
    for (const auto& [sequence, expected] : cases) {
        std::string shown;
        sprite.play(sequence, says("end"));
        // Samples before running, so the first digit is the frame that shows right after play.
        for (; shown.size() < expected.size(); run(100ms)) shown += std::to_string(sprite.frame());
        EXPECT_EQ(shown, expected);
    }
    // Only the three counted sequences end; an endless one calls nothing, even when the next play
    // replaces it.
    EXPECT_EQ(log, "end end end ");
}

TEST_F(SpriteTest, PausesAndShowsAFrameWithoutItsBorder) {
    auto& sprite = root.add<Sprite>({}, Sheet{"sheet.png", {48, 48}});
    sprite.play({Sequence::range(1, 4), 400ms});
    run(200ms);
    sprite.pause();
    run(1s);
    sprite.resume();
    run(100ms);
    // 200ms reach the third frame, and the last 100ms the fourth, whose cell spans 0.5 to 1 both
    // ways and is drawn 0.01 narrower at each edge. Had the clock run on through the pause, 1300ms
    // would show the second frame.
    const Bounds region = engine.stage.frame().at(0).region;
    EXPECT_DOUBLE_EQ(region.min.x, 0.51);
    EXPECT_DOUBLE_EQ(region.max.y, 0.99);
}

using EmitterTest = EngineFixture;

TEST_F(EmitterTest, EmittersKeepTheirOwnRatesAndCounts) {
    // 50 a second for 200ms makes 10 particles; 10 a second that live 1s each level off at 10.
    auto& burst = root.add<Emitter>({}, std::vector<ParticleType>{{.perSecond = 50, .duration = 200ms}});
    auto& stream = root.add<Emitter>({}, std::vector<ParticleType>{{.perSecond = 10, .life = 1s, .weight = 1}});
    burst.start();
    stream.start();
    run(1500ms);
    EXPECT_EQ(burst.liveCount(), 10U);
    EXPECT_EQ(stream.liveCount(), 10U);
    stream.stop();
    run(1s);
    EXPECT_EQ(burst.liveCount() + stream.liveCount(), 0U);
}

TEST_F(EmitterTest, AParticleFliesFadesAndFallsAsItsTypeSays) {
    // One particle of each type, sent to the right from (100, 100). A particle first moves in the step after its birth.
    const ParticleType drifting{.picture = "dot.png",
                                .size = {10, 10},
                                .perSecond = 1,
                                .duration = 500ms,
                                .life = 3s,
                                .speed = 120,
                                .alpha = 0,
                                .fadeIn = 2,
                                .fadeOut = 1,
                                .fadeOutAfter = 1s};
    ParticleType falling = drifting;
    falling.weight = 1;
    auto& emitter = root.add<Emitter>({}, std::vector<ParticleType>{drifting, falling});
    emitter.source = {100, 100};
    emitter.direction = 90;
    emitter.start();

    const auto seen = [&] {
        const DrawList frame = engine.stage.frame();
        std::vector<std::pair<Vec2, double>> particles;
        for (const Quad& quad : frame) particles.emplace_back(quad.corners.at({0.5, 0.5}), quad.alpha);
        return particles;
    };
    run(500ms);
    ASSERT_EQ(seen().size(), 2U);
    const auto [place, alpha] = seen()[0];
    // 29 moves of 2 units each: a speed of 120 at 60 steps a second.
    EXPECT_NEAR(place.x, 158, 1e-6);
    EXPECT_NEAR(place.y, 100, 1e-6);
    EXPECT_NEAR(alpha, 0.97, 0.01);
    EXPECT_GT(seen()[1].first.y, 150);

    run(1000ms);
    // At 1.5s the fade out, 1 a second from the age of 1s, has taken about half.
    EXPECT_NEAR(seen()[0].second, 0.5, 0.02);
    run(600ms);
    // Gone at 2.1s, before their life of 3s is over, because they have faded to nothing.
    EXPECT_EQ(emitter.liveCount(), 0U);
}

TEST_F(EmitterTest, ASparkBouncesOnTheFloorAndHangsFromItsPivot) {
    const ParticleType spark{.picture = "spark.png",
                             .size = {8, 32},
                             .pivot = {0, 16},
                             .perSecond = 1,
                             .duration = 500ms,
                             .life = 10s,
                             .weight = 1,
                             .bounce = ParticleType::Bounce{{{-100, -100}, {100, 50}}, 0.5}};
    auto& emitter = root.add<Emitter>({}, std::vector<ParticleType>{spark});
    emitter.start();

    double lowest = -100, highestAfterLanding = 100;
    for (int step = 0; step < 120; ++step) {
        engine.step();
        const DrawList frame = engine.stage.frame();
        const Quad& quad = frame.at(0);
        // The pivot is 16 below the centre of a picture 32 high, so the middle of the bottom edge
        // is the spark's own place.
        const Vec2 place = quad.corners.at({0.5, 1});
        EXPECT_NEAR(quad.corners.bottomLeft.y - quad.corners.topLeft.y, 32, 1e-9);
        lowest = std::max(lowest, place.y);
        // y grows downwards, so the highest point is the smallest y. The exact comparison relies
        // on the spark being stopped on the floor, not past it.
        if (lowest == 50) highestAfterLanding = std::min(highestAfterLanding, place.y);
    }
    EXPECT_EQ(lowest, 50);
    EXPECT_LT(highestAfterLanding, 40);
}

} // namespace
} // namespace vellmoor
