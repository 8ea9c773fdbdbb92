/*
 * Drives sound effects and music through a real engine over a fake platform, which records what
 * was started and how loud each channel is. A test asks for sounds, runs the engine forward and
 * then reads that record by channel number. Music is looked for on channel 1 and effects from
 * channel 3 up, so the expected numbers depend on the order in which sounds are asked for.
 */
#include "runtime/Sound.hpp"

#include "runtime/Music.hpp"
#include "runtime/UserSettings.hpp"
#include "support/FakePlatform.hpp"

#include <gmock/gmock.h>

namespace vellmoor {
namespace {

using testing::ElementsAre;

/// Every sound and track lasts one second.
class SoundTest : public testing::Test {
protected:
    FakePlatform machine;
    Engine engine{machine, 1};
    UserSettings settings{.musicVolume = 0.8, .soundVolume = 0.5};
    Sound sound{engine, settings};
    Music music{engine, settings};
};

TEST_F(SoundTest, ALoopGlidesToANewLevelWithoutStartingAgain) {
    sound.playLoopingSFX("crickets", 0.8);
    sound.playSFX("click");
    sound.playLoopingSFX("crickets", 0.2);
    runFor(engine, 1s);
    EXPECT_THAT(machine.started, ElementsAre("crickets.wav", "click.wav"));
    // The asked level times the sound setting: 0.2 * 0.5 = 0.1.
    EXPECT_DOUBLE_EQ(machine.volumes[3], 0.1);

    sound.stopLoopingSFX("crickets");
    runFor(engine, 1s);
    EXPECT_FALSE(engine.audio.isPlaying(3));
}

TEST_F(SoundTest, WithEveryChannelTakenNothingIsDisturbed) {
    // One click for each channel from 3 up, so the loop asked for next finds none free.
    for (int i = 3; i <= Audio::channelCount; ++i) sound.playSFX("click");
    const auto volumes = machine.volumes;
    sound.playLoopingSFX("crickets", 0.1);
    EXPECT_EQ(machine.volumes, volumes);

    // By now the clicks have run out, so the same request gets channel 3.
    runFor(engine, 1s);
    sound.playLoopingSFX("crickets");
    EXPECT_EQ(machine.playing[3], "crickets.wav");
}

TEST_F(SoundTest, BirdsSingOneAtATimeAndFinishTheirSongWhenStopped) {
    sound.playAmbientSFX(sfxAmbientBirds, 1, 2s, 2s);
    runFor(engine, 2500ms);
    sound.stopAmbientSFX(sfxAmbientBirds);
    // Asked for again in mid-song: the bird from 2s ends at 3s, and two seconds' pause gives 5s,
    // then 8s. A second singer at once would raise the count.
    sound.playAmbientSFX(sfxAmbientBirds, 1, 2s, 2s);
    runFor(engine, 6s);
    EXPECT_EQ(machine.started.size(), 3u); // At 2, 5 and 8 seconds.

    sound.stopAmbientSFX(sfxAmbientBirds);
    EXPECT_TRUE(engine.audio.isPlaying(3));
    runFor(engine, 20s);
    EXPECT_EQ(machine.started.size(), 3u);
}

TEST_F(SoundTest, ASoundscapeFadesOutWhatItLeavesOutAndGlidesWhatItShares) {
    sound.playLoopingSFX("crickets", 0.8);
    sound.playLoopingSFX("frogs");
    sound.playAmbientSFX(sfxAmbientBirds, 1, 2s, 2s);
    runFor(engine, 2500ms); // A bird is singing.
    sound.playSoundscape({.loops = {{"generator", 0.4}, {"crickets", 0.2}}});
    runFor(engine, 1s);

    EXPECT_THAT(machine.started,
                ElementsAre("crickets.wav", "frogs.wav", testing::StartsWith("vm2_sfx_birds"), "generator.wav"));
    EXPECT_DOUBLE_EQ(machine.volumes[3], 0.1);
    runFor(engine, 10s); // Long enough for the birds, had they gone on.
    EXPECT_EQ(machine.started.size(), 4u);
    // Channels go in the order of asking: crickets 3, frogs 4, bird 5. The generator lands on 6
    // because 4 and 5 are still taken when the soundscape begins.
    for (const auto& [channel, playing] : {std::pair(3, true), {4, false}, {5, false}, {6, true}})
        EXPECT_EQ(engine.audio.isPlaying(channel), playing) << channel;
}

TEST_F(SoundTest, APlaylistGoesRoundUntilAnotherIsAskedFor) {
    music.playMusic({3, 2});
    runFor(engine, 2500ms);
    music.playMusic({3, 2});
    runFor(engine, 1s);
    // The exchange empties the record, so the check below sees only what starts after this.
    EXPECT_THAT(std::exchange(machine.started, {}), ElementsAre("game3.mp3", "game2.mp3", "game3.mp3"));

    music.playMusic({9, 8}); // The old track runs out while it fades.
    runFor(engine, 500ms);
    // Replaces the list before its first track has begun, so neither game9 nor game8 may appear.
    music.playMusic({2, 3});
    runFor(engine, 1500ms);
    EXPECT_THAT(machine.started, ElementsAre("game2.mp3"));
}

TEST_F(SoundTest, SilencedMusicStaysSilentFromTheNextTrackOn) {
    music.bgMusicFadeTime = 100ms;
    music.playMusic({1});
    music.fadeOutBGMusic(0.4);
    runFor(engine, 1500ms);
    EXPECT_EQ(machine.volumes[1], 0);

    music.fadeInBGMusic();
    runFor(engine, 1s);
    // Back at the full music setting of 0.8, not at the 0.4 it was faded with.
    EXPECT_DOUBLE_EQ(machine.volumes[1], 0.8);
}

} // namespace
} // namespace vellmoor
