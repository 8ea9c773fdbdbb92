#pragma once

#include "scenes/attic/AtticScenes.hpp"
#include "support/AreaPlayer.hpp"

#include <fmt/format.h>

#include <chrono>
#include <initializer_list>
#include <string_view>

namespace vellmoor {

/// The attic, the turning room and the game room by themselves, with empty scenes wherever they lead into the rest
/// of the house.
class Attic : public AreaPlayer {
protected:
    explicit Attic(Headless* baked = nullptr)
        : AreaPlayer(addAtticScenes,
                     {SceneId::tolk, SceneId::mainmenu, SceneId::vm2_landing, SceneId::vm2_kidsroom,
                      SceneId::vm2_backhallway, SceneId::vm2_kitchen, SceneId::vm2_basement1, SceneId::vm2_basement2,
                      SceneId::vm2_closeup_dumbwaiter_basement2, SceneId::vm2_outsidelab, SceneId::vm2_attic1,
                      SceneId::vm2_attic2, SceneId::vm2_turningroom, SceneId::vm2_gameroom},
                     baked) {}

    /// Opens each scene from `state` and lets it play for `watch`, long enough for its shows to run through. Whatever
    /// it throws fails, named with the scene and `stage`; in a baked game, so does a picture or sound it does not find.
    void visit(const GameData& state, std::initializer_list<std::string_view> scenes, std::chrono::milliseconds watch,
               std::string_view stage) {
        for (const std::string_view name : scenes) {
            SCOPED_TRACE(fmt::format("{} {}", name, stage));
            story() = state;
            EXPECT_NO_THROW({
                player.enter(std::string(name));
                player.wait(watch);
            });
        }
    }
};

class AtticBaked : BakedAssets, public Attic {
protected:
    AtticBaked() : Attic(&disk) {}
};

} // namespace vellmoor
