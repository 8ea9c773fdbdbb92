#include "engine/EngineFixture.hpp"

namespace vellmoor {
namespace {

struct AudioTest : EngineFixture {
    Audio& audio = engine.audio;
    Audio::Options logged(bool looping = false) {
        return {looping, [this](bool completed) { log += completed ? "ended " : "stopped "; }};
    }
};

TEST_F(AudioTest, ASoundHoldsItsChannelForItsLengthAndTellsHowItEnded) {
    audio.play(3, "a.wav", logged());
    audio.play(4, "b.wav", logged(true));
    EXPECT_FALSE(audio.play(5, "missing.wav", logged()));
    run(980ms);
    // Channel 3 is still in its sound and 4 is looping, while the failed play has left 5 free.
    EXPECT_EQ(audio.firstFreeChannel(3), 5);
    run(10s);
    EXPECT_EQ(audio.firstFreeChannel(3), 3);
    audio.stop(4);
    engine.step();
    // The missing sound adds no word, so its callback was never called.
    EXPECT_EQ(log, "ended stopped ");
    EXPECT_THAT(platform.missing, testing::ElementsAre("missing.wav"));
}

TEST_F(AudioTest, FadeToPlaysOnAndFadeOutStops) {
    audio.play(3, "a.wav", logged(true));
    audio.play(4, "b.wav", logged(true));
    audio.fadeTo(3, 0, 1000ms);
    audio.fadeOut(4, 1000ms);
    run(500ms);
    EXPECT_DOUBLE_EQ(platform.volumes[3], 0.5);
    run(600ms);
    // A fade to 0 leaves the sound playing silently, and only `fadeOut` gives the channel up.
    EXPECT_TRUE(audio.isPlaying(3));
    EXPECT_FALSE(platform.playing.contains(4));
    EXPECT_EQ(log, "stopped ");
}

TEST_F(AudioTest, ANewSoundIsNotCaughtByTheOldOnesFade) {
    audio.play(1, "old.mp3", {true});
    audio.fadeOut(1, 1000ms);
    run(500ms);
    audio.play(1, "new.mp3", {true});
    run(2s);
    EXPECT_EQ(platform.playing[1], "new.mp3");
    // The old fade was halfway from 1 to 0 when the new sound began. The channel keeps that 0.5,
    // and the fade neither lowers it further nor stops the new sound.
    EXPECT_DOUBLE_EQ(audio.volume(1), 0.5);
}

TEST_F(AudioTest, AStopOrANewSoundEndsTheFadeUnderWay) {
    for (const bool stops : {false, true}) {
        audio.play(1, "old.mp3", {true});
        // Undoes the 0.5 that the first pass leaves on the channel.
        audio.setVolume(1, 1);
        audio.fadeTo(1, 0, 1000ms);
        run(500ms);
        if (stops) audio.stop(1);
        else audio.play(1, "new.mp3", {true});
        run(2s);
        const auto playing = platform.playing.find(1);
        EXPECT_EQ(playing == platform.playing.end() ? "nothing" : playing->second, stops ? "nothing" : "new.mp3");
        EXPECT_DOUBLE_EQ(audio.volume(1), 0.5) << stops;
    }
}

} // namespace
} // namespace vellmoor
