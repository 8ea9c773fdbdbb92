#include "scenes/common/Effects.hpp"
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The attic of 1999, up the narrow stair behind the silver-keyed door, at night in the storm: bare boards under the
/// rafters, the round window onto the moon, a mirror hung on the gable wall, the old trunk whose lock is a lens shaped
/// like the moon, the rocking horse and an oilcan left on a crate. Once the mirror is wedged to throw the moonlight
/// down, the first visit after shows the light finding the lens and the trunk opening.
class OldAttic : public Room {
public:
    explicit OldAttic(Game& game) : Room(game, "vm2_vm1_attic_bg.jpg", MapLocation::oldAttic) {
        trunkOpen.anchor = {0.5, 1};
        masked(trunkOpen, "vm2_vm1_attic_trunkopenmask.jpg");
        masked(mirrorGlow, "vm2_vm1_attic_mirrorglowmask.jpg");
        mirrorGlow.alpha = 0;
        moonGlow.alpha = 0;
        oilcan.onTap([this] {
            if (!gameData.emptyOilcanTaken) leave(vm2_vm1_closeup_oilcan);
        });
        // The flash lights whatever the attic holds, the open trunk and the oilcan too.
        glare.blend = Blend::screen;
        addHotspots();

        if (moonlightDue) moonlightOnTheTrunk();
        else lightning.start();
    }

private:
    void addHotspots() {
        hotspot("trunk", {560, 500}, {350, 350}).onTap([this] {
            if (!trunkIsOpen()) leave(vm2_vm1_closeup_trunklock);
            else if (!gameData.scaleWeightTaken) leave(vm2_vm1_closeup_insidetrunk);
        });
        hotspot("mirror", {230, 180}, {200, 200}).onTap([this] {
            if (!gameData.mirrorWedgedWithGum) leave(vm2_vm1_closeup_mirror);
        });
        describe("rockingHorse", {180, 490}, {280, 180}, Text::rockingHorse);
        // Laid over the front of the trunk, so a tap low on it goes back down.
        wayBack({vm2_vm1_upstairshall, fade, "vm2_vm1_sfx_stairs2"});
    }

    [[nodiscard]] bool trunkIsOpen() const { return gameData.mirrorWedgedWithGum && gameData.moonlitTrunkOpened; }

    /// The moon comes out from behind the storm: its light strikes the tilted mirror and falls on the lens of the
    /// trunk's lock, and the lid lifts. The storm holds off meanwhile, its one flash silent, and breaks again after.
    void moonlightOnTheTrunk() {
        const Duration start = 1000ms;
        lightning.flashAfter(start);
        after(start, [this] { playSFX("vm2_vm1_sfx_moonlight_trunk"); });
        animate(mirrorGlow, 500ms).fadeTo(1).after(start);
        animate(moonGlow, 1000ms).fadeTo(1).after(start + 1000ms);
        animate(trunkOpen, 200ms).fadeTo(1).after(start + 3000ms);
        animate(mirrorGlow, 400ms).fadeTo(0).after(start + 3200ms);
        animate(moonGlow, 400ms).fadeTo(0).after(start + 3200ms).holdingBusy().then([this] { lightning.start(); });
    }

    // Read before the show's flag is set, which happens as the attic is built.
    bool moonlightDue = gameData.mirrorWedgedWithGum && firstTime(gameData.moonlitTrunkOpened);

    Image& mirrorTilted = overlay("vm2_vm1_attic_mirrortilted.jpg", {240, 222}, gameData.mirrorWedgedWithGum);
    Image& trunkOpen = overlay("vm2_vm1_attic_trunkopen.jpg", {563, 534}, trunkIsOpen() && !moonlightDue);
    Image& mirrorGlow = overlay("vm2_vm1_attic_mirrorglow.jpg", {263, 290});
    Image& moonGlow = overlay("vm2_vm1_attic_moonglow.png", {518, 510});
    Image& oilcan = touchableOverlay("oilcan", "vm2_vm1_attic_oilcan.jpg", {880, 406}, !gameData.emptyOilcanTaken);
    Image& glare = overlay("vm2_vm1_attic_lightning.jpg", sceneCentre);
    Lightning lightning{*this, glare, {"vm2_vm1_sfx_lightning1a", 0.4}};
};

} // namespace

std::unique_ptr<Scene> makeOldAttic(Game& game) { return std::make_unique<OldAttic>(game); }

} // namespace vellmoor
