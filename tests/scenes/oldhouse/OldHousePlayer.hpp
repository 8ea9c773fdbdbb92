#pragma once

#include "scenes/oldhouse/OldHouseScenes.hpp"
#include "support/AreaPlayer.hpp"

#include <fmt/format.h>

#include <chrono>
#include <initializer_list>
#include <string_view>

namespace vellmoor {

/// The old house by itself, with empty scenes wherever it leads out of what is built of it so far.
class OldHouse : public AreaPlayer {
protected:
    explicit OldHouse(Headless* baked = nullptr)
        : AreaPlayer(addOldHouseScenes,
                     {SceneId::tolk,
                      SceneId::mainmenu,
                      SceneId::vm2_timevortex,
                      SceneId::vm2_timevortex2,
                      SceneId::vm2_vm1_frontofhouse,
                      SceneId::vm2_vm1_foyer,
                      SceneId::vm2_vm1_upstairshall,
                      SceneId::vm2_vm1_aroundcorner,
                      SceneId::vm2_vm1_study,
                      SceneId::vm2_vm1_diningroom,
                      SceneId::vm2_vm1_parlour,
                      SceneId::vm2_vm1_kitchen,
                      SceneId::vm2_vm1_basement,
                      SceneId::vm2_vm1_lab,
                      SceneId::vm2_vm1_backyard,
                      SceneId::vm2_vm1_outsideshed,
                      SceneId::vm2_vm1_insideshed,
                      SceneId::vm2_vm1_masterbedroom,
                      SceneId::vm2_vm1_kidsroom,
                      SceneId::vm2_vm1_attic,
                      SceneId::vm2_vm1_bathroom},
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

class OldHouseBaked : BakedAssets, public OldHouse {
protected:
    OldHouseBaked() : OldHouse(&disk) {}
};

} // namespace vellmoor
