/*
 * Supplies the fixtures that the old house tests share. One sets up an area player with the old
 * house's scenes and a list of scene ids, and the other does the same on top of the baked assets.
 * The test files give these fixtures local names, so a change here reaches all of them.
 */
#pragma once

#include "scenes/oldhouse/OldHouseScenes.hpp"
#include "support/AreaPlayer.hpp"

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
};

// BakedAssets must stay the first base: bases are built in the order listed, so disk exists by the
// time its address goes to OldHouse, and it is destroyed after OldHouse.
class OldHouseBaked : BakedAssets, public OldHouse {
protected:
    OldHouseBaked() : OldHouse(&disk) {}
};

} // namespace vellmoor
