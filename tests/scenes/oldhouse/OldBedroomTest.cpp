/*
 * Checks where the bedroom's places lead, how its radio changes the music, and that its scenes
 * build at four story stages. The radio test looks at both the music's fade time and the files on
 * the fake platform's channels, so it depends on short waits between taps.
 */
#include "scenes/oldhouse/OldHousePlayer.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace vellmoor {
namespace {

using OldBedroomBaked = OldHouseBaked;
using OldBedroom = OldHouse;

/// Whether a track of the music list is the one playing now.
bool playingTrack(const FakePlatform& machine, int track) {
    // Only the end of the file name is compared, so a folder in front does not matter. The word
    // before the number keeps track 6 from matching a name ending in game16.mp3.
    const std::string file = fmt::format("game{}.mp3", track);
    return std::ranges::any_of(machine.playing, [&](const auto& channel) { return channel.second.ends_with(file); });
}

TEST_F(OldBedroomBaked, EachPlaceInTheBedroomLeadsToItsOwnScene) {
    struct Way {
        const char* spot;
        const char* leadsTo;
    };
    for (const auto& [spot, leadsTo] : {
             Way{"radio", "vm2_vm1_closeup_radio"},
             Way{"headboard", "vm2_vm1_closeup_headboard"},
             Way{"fishTank", "vm2_vm1_closeup_fishtank"},
             Way{"wayBack", "vm2_vm1_upstairshall"},
         }) {
        SCOPED_TRACE(spot);
        // The tap of the round before has left the bedroom, so each row enters it again.
        player.enter("vm2_vm1_masterbedroom");
        player.settle();
        player.tap(spot);
        EXPECT_EQ(scene(), leadsTo);
    }
}

TEST_F(OldBedroom, TheRadioChangesTheMusicQuicklyAndLeavingPutsTheUsualFadeBack) {
    player.enter("vm2_vm1_masterbedroom");
    player.settle();
    // This tap opens the radio's close-up; those in the loop below work the radio itself.
    player.tap("radio");
    player.settle();
    // The first tap is expected to bring track 7 and the second track 6. As the two add up to 13,
    // 13 - track names the other one, which must have stopped.
    for (const int track : {7, 6}) {
        SCOPED_TRACE(track);
        player.tap("radio");
        EXPECT_EQ(player.game().music.bgMusicFadeTime, 100ms);
        // Twice the quick fade of 100 ms, so the old track has time to leave its channel before
        // the check.
        player.wait(200ms);
        EXPECT_TRUE(playingTrack(machine, track));
        EXPECT_FALSE(playingTrack(machine, 13 - track));
    }
    // Leaving must restore the fade, or later music changes would keep the radio's short one.
    player.tap("back");
    EXPECT_EQ(player.game().music.bgMusicFadeTime, Music::usualFadeTime);
}

TEST_F(OldBedroomBaked, TheBedroomAndItsCloseUpsBuildAtEveryStageWithNothingMissing) {
    // Nothing done; the fish in and the radio on; the ornament fitted and the chest open with its knob; all taken.
    const std::vector<std::vector<bool GameData::*>> stages{
        {},
        {&GameData::magicFishInTank, &GameData::oldHouseRadioOn},
        {&GameData::headboardOrnamentPlaced, &GameData::fishTankChestOpened},
        {&GameData::headboardOrnamentPlaced, &GameData::fishTankChestOpened, &GameData::microwaveKnobTaken,
         &GameData::magicFishInTank},
    };
    for (std::size_t stage = 0; stage < stages.size(); ++stage) {
        GameData state;
        raise(state, {&stages[stage]});
        visit(
            state,
            {"vm2_vm1_masterbedroom", "vm2_vm1_closeup_radio", "vm2_vm1_closeup_fishtank", "vm2_vm1_closeup_headboard"},
            12s, fmt::format("at stage {}", stage));
    }
}

} // namespace
} // namespace vellmoor
