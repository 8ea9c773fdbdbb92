#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The tool shed at the far end of the back yard, on the night of 1999, with a log pile against its side. Its door
/// has no keyhole: beside it sits a brass lock in the shape of a nose, and the door gives only once the nose has
/// sneezed.
class OldOutsideShed : public Room {
public:
    explicit OldOutsideShed(Game& game) : Room(game, "vm2_vm1_outsideshed_bg.jpg", MapLocation::oldOutsideShed) {
        hear(crickets, 0.4);
        addHotspots();
    }

private:
    void addHotspots() {
        hotspot("noseLock", {612, 190}, {120, 120}).onTap([this] { goNose(); });
        hotspot("logPile", {812, 440}, {470, 300}).onTap([this] { touchLog(); });
        hotspot("shedDoor", {390, 320}, {300, 726}).onTap([this] { touchDoor(); });
        // Across the feet of the door and the pile, as the way back along the path.
        hotspot("wayBack", {480, 640}, {1440, 200}).onTap([this] { leave(vm2_vm1_backyard); });
    }

    void goNose() {
        if (!gameData.shedUnlocked) leave(vm2_vm1_closeup_nose);
    }

    void touchLog() {
        if (takeItem(gameData.shedLogTaken, invLog, Text::logTaken)) logOnPile.hide();
    }

    /// Keys are what a player tries on a locked door first, so they earn a word of their own.
    void touchDoor() {
        if (gameData.shedUnlocked) leave(vm2_vm1_insideshed);
        else if (!hud.currentInv()) rattle(Text::doorLocked);
        else if (isSelected(invSilverKey) || isSelected(invWindingKey) || isSelected(invStrangeKey))
            rattle(Text::shedHasNoKeyhole);
        else refuseAtRandom();
    }

    void rattle(Text text) {
        popText(text);
        playSFX("vm2_vm1_sfx_locked");
    }

    Image& doorOpen = overlay("vm2_vm1_shedopen.jpg", sceneCentre, gameData.shedUnlocked);
    Image& logOnPile = overlay("vm2_vm1_logonpile.jpg", {838, 390}, !gameData.shedLogTaken);
};

} // namespace

std::unique_ptr<Scene> makeOldOutsideShed(Game& game) { return std::make_unique<OldOutsideShed>(game); }

} // namespace vellmoor
