#pragma once

#include "scenes/attic/AtticScenes.hpp"
#include "support/AreaPlayer.hpp"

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
};

class AtticBaked : BakedAssets, public Attic {
protected:
    AtticBaked() : Attic(&disk) {}
};

} // namespace vellmoor
