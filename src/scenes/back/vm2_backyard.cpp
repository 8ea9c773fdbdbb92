/*
 * Builds the yard from the story's flags each time the room is entered: the flags choose which
 * pictures lie on the background, which sounds loop and which spots can be tapped. Most taps lead
 * to another scene. Only the blender can be taken here, and then the picture and its spot are put
 * away by hand, because the room is not built again.
 */
#include "scenes/back/Water.hpp"
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// Behind the mud room: the cellar doors, the vegetable bed and a Venus flytrap.
class BackYard : public Room {
public:
    explicit BackYard(Game& game) : Room(game, "vm2_backyard_bg{}.jpg", MapLocation::backYard) {
        hear(crickets, 0.4);
        const bool watered = gameData.downspoutRepaired;
        overlay("vm2_backyard_bilcoopen.jpg", {130, 431}, housePowered() && gameData.stormCellarUnlocked);
        overlay("vm2_backyard_sock.jpg", sock, !gameData.clotheslineReeledIn);
        // Kept by reference, since its being shown also decides below whether it can be taken.
        Image& blender = overlay("vm2_backyard_blender.jpg", {585, 365}, !gameData.dryGardenBlenderTaken);
        overlay("vm2_backyard_gardenwet.jpg", {618, 321}, housePowered() && watered);
        if (watered) {
            flow(*this, add<Sprite>({504, 356}, Sheet{"vm2_imagesheet_backyard_pipe.png", {38, 94}}), 10, 1200ms);
            loopWhileAlive("vm2_sfx_downspout_dripping", 0.2);
        }
        overlay(flytrapPicture(), {872, 343}, true);

        exit("mudRoom", {350, 240}, {200, 440}, {vm2_mudroom});
        Rectangle& doors = hotspot("cellar", cellarDoors, {340, 240});
        doors.corners = {.bottomRight = {30, 0}, .topRight = {-50, 0}};
        // The flag is read at the tap: an unlocked cellar is entered, a locked one shows its lock.
        doors.onTap([this] {
            if (gameData.stormCellarUnlocked) leave(vm2_stormcellar);
            else leave(vm2_closeup_bilcolock, zoomAndFade(cellarDoors));
        });
        if (!gameData.clotheslineReeledIn) describe("sock", sock, {100, 100}, Text::sockOnClothesline);
        // A dry bed can be looked into whatever has been taken. A wet one closes once its potato
        // is gone.
        if (!watered || !gameData.wetGardenPotatoTaken)
            zoomIn("garden", {620, 360}, {350, 200}, watered ? vm2_closeup_gardenwet : vm2_closeup_gardendry);
        if (watered && blender.isShown()) offer(blender);
        if (!gameData.flytrapTileTaken) zoomIn("flytrap", {880, 375}, {120, 150}, vm2_closeup_venusflytrap);
    }

private:
    static constexpr Vec2 sock{672, 37};
    static constexpr Vec2 cellarDoors{100, 420};

    // Three stages: untouched, propped open with the tile still inside, and propped open but
    // empty. Without the toothpick the other flag is not looked at.
    [[nodiscard]] std::string_view flytrapPicture() const {
        if (!gameData.flytrapToothpickPropped) return "vm2_backyard_vf1.jpg";
        return gameData.flytrapTileTaken ? "vm2_backyard_vf3.jpg" : "vm2_backyard_vf2.jpg";
    }

    /// The dry bed's close-up is gone for good, but Grandpa still needs the blender: it is taken where it stands.
    void offer(Image& blender) {
        Rectangle& spot = hotspot("blender", blender.position, {100, 120});
        spot.onTap([this, &blender, &spot] {
            takeItem(gameData.dryGardenBlenderTaken, invBlender, Text::blenderTaken);
            blender.hide();
            // The spot outlives the tap, so it is switched off to keep the blender from being
            // taken twice.
            spot.hitTestable = false;
        });
    }
};

} // namespace

std::unique_ptr<Scene> makeBackYard(Game& game) { return std::make_unique<BackYard>(game); }

} // namespace vellmoor
