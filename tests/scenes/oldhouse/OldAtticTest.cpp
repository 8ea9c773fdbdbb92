#include "scenes/oldhouse/OldHousePlayer.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace vellmoor {
namespace {

using OldAttic = OldHouse;
using OldAtticBaked = OldHouseBaked;

/// The attic from the first visit to the last: the mirror wedged, the moonlight shown, and all taken.
const std::vector<std::vector<bool GameData::*>> stages{
    {},
    {&GameData::mirrorWedgedWithGum},
    {&GameData::mirrorWedgedWithGum, &GameData::moonlitTrunkOpened},
    {&GameData::mirrorWedgedWithGum, &GameData::moonlitTrunkOpened, &GameData::scaleWeightTaken,
     &GameData::emptyOilcanTaken},
};

TEST_F(OldAtticBaked, TheAtticAndItsCloseUpsBuildInEveryStateWithNothingMissing) {
    for (std::size_t stage = 0; stage < stages.size(); ++stage) {
        GameData state;
        raise(state, {&stages[stage]});
        // Long enough for the moonlight and a flash of lightning after it.
        visit(state,
              {"vm2_vm1_attic", "vm2_vm1_closeup_mirror", "vm2_vm1_closeup_trunklock", "vm2_vm1_closeup_insidetrunk",
               "vm2_vm1_closeup_oilcan"},
              10s, fmt::format("at stage {}", stage));
    }
}

TEST_F(OldAttic, EachThingOpensItsCloseUpUntilItHasGivenUpWhatItHeld) {
    expectLeads("vm2_vm1_attic", {
                                     {&stages[0], "trunk", "vm2_vm1_closeup_trunklock"},
                                     {&stages[0], "mirror", "vm2_vm1_closeup_mirror"},
                                     {&stages[0], "oilcan", "vm2_vm1_closeup_oilcan"},
                                     {&stages[0], "wayBack", "vm2_vm1_upstairshall"},
                                     {&stages[2], "trunk", "vm2_vm1_closeup_insidetrunk"},
                                     {&stages[2], "mirror", "vm2_vm1_attic"},
                                     {&stages[3], "trunk", "vm2_vm1_attic"},
                                     {&stages[3], "oilcan", "vm2_vm1_attic"},
                                 });
}

TEST_F(OldAttic, TheFrontOfTheTrunkBelowTheStripLeadsBackDownstairs) {
    player.enter("vm2_vm1_attic");
    player.settle();
    player.tap(Vec2{560, 600});
    EXPECT_EQ(scene(), "vm2_vm1_upstairshall");
    EXPECT_TRUE(player.heard("vm2_vm1_sfx_stairs2"));
}

/// The level at which the game last started an effect, as a factor of the effects volume.
double levelOf(const FakePlatform& machine, std::string_view sound) {
    for (const auto& [channel, file] : machine.playing)
        if (file.starts_with(sound)) return machine.volumes.at(channel);
    return 0;
}

TEST_F(OldAttic, EachFlashIsFollowedByQuietThunder) {
    player.enter("vm2_vm1_attic");
    player.tap("rockingHorse"); // Only from here on is anything heard.
    player.wait(2900ms);
    EXPECT_FALSE(player.heard("vm2_vm1_sfx_lightning1a"));
    player.wait(2200ms);
    ASSERT_TRUE(player.heard("vm2_vm1_sfx_lightning1a"));
    EXPECT_DOUBLE_EQ(levelOf(machine, "vm2_vm1_sfx_lightning1a"), 0.4);
}

TEST_F(OldAttic, TheMoonlightOpensTheTrunkOnceInSilenceHoldingTapsUntilItEnds) {
    story().mirrorWedgedWithGum = true;
    player.enter("vm2_vm1_attic");
    EXPECT_TRUE(story().moonlitTrunkOpened);
    player.wait(1200ms);
    EXPECT_TRUE(player.heard("vm2_vm1_sfx_moonlight_trunk"));
    player.wait(2000ms);
    EXPECT_FALSE(player.heard("vm2_vm1_sfx_lightning1a"));
    EXPECT_TRUE(player.game().engine.busy);
    player.tap("trunk");
    EXPECT_EQ(scene(), "vm2_vm1_attic");
    player.wait(2000ms);
    EXPECT_FALSE(player.game().engine.busy);
    player.tap("trunk");
    EXPECT_EQ(scene(), "vm2_vm1_closeup_insidetrunk");

    // Seen once, the trunk stands open from the first moment of the next visit.
    player.enter("vm2_vm1_attic");
    player.wait(600ms);
    EXPECT_FALSE(player.game().engine.busy);
}

/// The mirror, hung by its top, and the reflection behind it, which shows only through its mask.
struct MirrorParts {
    Image* mirror = nullptr;
    Image* reflection = nullptr;
};

MirrorParts mirrorParts(Scene& scene) {
    MirrorParts parts;
    for (const auto& child : scene.children()) {
        auto* image = dynamic_cast<Image*>(child.get());
        if (!image) continue;
        if (image->anchor == Vec2{0.5, 0.2}) parts.mirror = image;
        if (image->mask.texture) parts.reflection = image;
    }
    return parts;
}

/// Where the reflection's mask stands on the stage, and how it is turned.
std::pair<Vec2, double> windowOf(const Image& reflection) {
    return {reflection.toStage(reflection.mask.position), reflection.mask.rotation};
}

TEST_F(OldAttic, TheReflectionStaysInTheGlassAsTheMirrorSwingsAndWhenItIsWedged) {
    player.enter("vm2_vm1_closeup_mirror");
    const MirrorParts parts = mirrorParts(*player.game().stagehand.currentScene());
    Image* const mirror = parts.mirror;
    Image* const reflection = parts.reflection;
    ASSERT_TRUE(mirror && reflection);
    // The glass's middle, in the mirror's own picture, from where the window stands at rest.
    const Vec2 glass = mirror->toLocal(windowOf(*reflection).first);

    const auto expectWindowOnGlass = [&](std::string_view when) {
        SCOPED_TRACE(when);
        const auto [centre, turn] = windowOf(*reflection);
        const Vec2 onGlass = mirror->toStage(glass);
        EXPECT_NEAR(centre.x, onGlass.x, 0.5);
        EXPECT_NEAR(centre.y, onGlass.y, 0.5);
        EXPECT_DOUBLE_EQ(turn, mirror->rotation);
    };
    player.tap("mirror");
    for (const auto& [pause, when] : {std::pair{250ms, "swinging out"}, {300ms, "pushed furthest"}, {700ms, "back"}}) {
        player.wait(pause);
        expectWindowOnGlass(when);
    }
    player.settle();
    EXPECT_DOUBLE_EQ(mirror->rotation, 0);
    expectWindowOnGlass("at rest");

    story().mirrorWedgedWithGum = true;
    player.enter("vm2_vm1_closeup_mirror");
    const MirrorParts wedged = mirrorParts(*player.game().stagehand.currentScene());
    ASSERT_TRUE(wedged.mirror && wedged.reflection);
    EXPECT_DOUBLE_EQ(wedged.mirror->rotation, -13);
    const Vec2 window = windowOf(*wedged.reflection).first;
    EXPECT_NEAR(window.x, wedged.mirror->toStage(glass).x, 0.5);
    EXPECT_NEAR(window.y, wedged.mirror->toStage(glass).y, 0.5);
}

} // namespace
} // namespace vellmoor
