#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The front hall of 1999, the hub of the old house: the dining room to the left, the parlour to the right, the
/// stairs straight ahead, and the basement door beside them. A rug lies over a grate in the floor, and the painting
/// by the stairs has something under its top coat.
class OldFoyer : public Room {
public:
    explicit OldFoyer(Game& game) : Room(game, "vm2_vm1_foyer_bg.jpg", MapLocation::oldFoyer) {
        overlay("vm2_vm1_foyer_rugflip2.jpg", rugAt, gameData.oldFoyerRugFlipped && gameData.grateLifted);
        Image& basementDoor = touchableOverlay("basementDoor", "vm2_vm1_foyer_basementdoor_open.jpg", {208, 244},
                                               gameData.oldBasementDoorOpen);
        overlay("vm2_vm1_foyer_symbols.jpg", {733, 56}, gameData.paintingSymbolsRevealed);

        basementDoor.onTap([this, &basementDoor] { touchDoor(basementDoor); });
        exit("diningRoom", {0, 363}, {200, 726}, {vm2_vm1_diningroom, slideLeft});
        exit("parlour", {1015, 363}, {402, 726}, {vm2_vm1_parlour, slideRight});
        exit("stairs", {526, 150}, {260, 400}, {vm2_vm1_upstairshall, fade, "vm2_vm1_sfx_stairs2"});
        zoomIn("painting", painting, {140, 140}, vm2_vm1_closeup_painting);
        hotspot("rug", rug, {300, 200}).onTap([this] { touchRug(); });
        wayBack({vm2_vm1_frontofhouse, fade, "vm2_sfx_stone_footsteps"});
    }

private:
    static constexpr Vec2 rugAt{338, 488};
    static constexpr Vec2 painting{734, 70};
    static constexpr Vec2 rug{410, 480};

    /// The first tap opens the door on the dark stairs down; the stairs creak only once there is a light below.
    void touchDoor(Image& basementDoor) {
        if (!gameData.oldBasementDoorOpen) {
            remember(gameData.oldBasementDoorOpen);
            basementDoor.show();
            return playSFX("vm2_vm1_sfx_halldoor");
        }
        go({vm2_vm1_basement, fade, gameData.oldBasementLanternLit ? "vm2_vm1_sfx_stairs2" : ""});
    }

    /// Turned back, the rug shows the grate; once the string is out from under it, there is nothing more there.
    void touchRug() {
        if (!gameData.oldFoyerRugFlipped) {
            remember(gameData.oldFoyerRugFlipped);
            rugTurnedBack.show();
            return playSFX("sfx_inv_close");
        }
        if (!gameData.grateStringTaken) leave(vm2_vm1_closeup_grate, zoomAndFade(rug));
    }

    Image& rugTurnedBack =
        overlay("vm2_vm1_foyer_rugflip1.jpg", rugAt, gameData.oldFoyerRugFlipped && !gameData.grateLifted);
};

} // namespace

std::unique_ptr<Scene> makeOldFoyer(Game& game) { return std::make_unique<OldFoyer>(game); }

} // namespace vellmoor
