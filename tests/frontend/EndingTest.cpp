#include "frontend/EndingScenes.hpp"
#include "support/AreaPlayer.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace vellmoor {
namespace {

/// The vortexes and the ending by themselves, with stand-ins for the old house and the screens after the end.
class Ending : public AreaPlayer {
protected:
    explicit Ending(Headless* baked = nullptr)
        : AreaPlayer(
              addEndingScenes,
              {SceneId::tolk, SceneId::mainmenu, SceneId::vm2_vm1_frontofhouse, SceneId::othergames, SceneId::credits2},
              baked) {}
};

class EndingBaked : BakedAssets, public Ending {
protected:
    EndingBaked() : Ending(&disk) {}
};

TEST_F(EndingBaked, EverySceneBuildsInEveryStateOfTheEndLitAndDarkWithNothingMissing) {
    struct Stage {
        const char* name;
        bool deedGiven;
        int storyPhase;
    };
    for (const auto& [stage, deedGiven, storyPhase] :
         {Stage{"home with the deed", false, 6}, Stage{"the deed given", true, 6}, Stage{"in the paper", true, 7}}) {
        for (const int power : {1, 2}) {
            for (const std::string& name : sceneNames(addEndingScenes)) {
                SCOPED_TRACE(fmt::format("{} {} with power {}", name, stage, power));
                GameData state;
                state.deedTaken = true;
                state.deedGivenToGrandpa = deedGiven;
                state.housePowerPhase = power;
                story() = state;
                player.game().saved.userSettings.storyPhase = storyPhase;
                EXPECT_NO_THROW({
                    player.enter(name);
                    player.wait(9s);
                });
            }
        }
    }
}

TEST_F(Ending, OnceGrandpaHasTheDeedATapOnHimIsTakenAndAnswersNothing) {
    story().deedGivenToGrandpa = true;
    player.enter("vm2_ending6");
    player.settle();
    player.tap("grandpa");
    EXPECT_EQ(scene(), "vm2_ending6");
    EXPECT_EQ(player.game().hud.lastText(), std::nullopt);
}

} // namespace
} // namespace vellmoor
