#include "scenes/common/Doorbell.hpp"
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// Beside the hall: the sofa and its pillow, the ship in a bottle on the mantel, the mancala board, and a glazed
/// door to the patio that opens once from inside. Once the mancala is solved, the fireplace opens on steps down to
/// the basement.
class LivingRoom : public Room {
public:
    explicit LivingRoom(Game& game) : Room(game, "vm2_livingroom_bg{}.jpg", MapLocation::livingRoom) {
        // Sails raised just before the game was killed still owe their page; for a page unlocked already it does
        // nothing.
        if (gameData.shipBottleSailsRaised) hud.takeNote(JournalPage::page6);

        shaft.tint = {0.34, 0.38, 0.62};
        shaft.hide();
        leaf.anchor.x = 0;
        addHotspots();

        if (gameData.mancalaSolved && firstTime(gameData.fireplacePassageOpen))
            after(1000ms, [this] { openFireplace(); }).holdingBusy();
    }

private:
    static constexpr Vec2 ship{660, 130};
    static constexpr Vec2 mancala{350, 540};
    static constexpr Vec2 pillow{330, 360};

    [[nodiscard]] bool fireplaceOpen() const { return gameData.mancalaSolved && gameData.fireplacePassageOpen; }

    void addHotspots() {
        hotspot("patioDoor", {20, 260}, {180, 400}).onTap([this] {
            if (gameData.patioDoorOpened) leave(vm2_patio);
            else openPatioDoor();
        });
        hotspot("ship", ship, {150, 130}).onTap([this] {
            if (!gameData.shipBottleSailsRaised) leave(vm2_closeup_shipbottle, zoomAndFade(ship));
        });
        hotspot("foyer", {940, 280}, {220, 500}).onTap([this] { goToFoyer(*this); });
        hotspot("mancala", mancala, {300, 140}).onTap([this] {
            if (!gameData.mancalaSolved) leave(vm2_closeup_mancala, zoomAndFade(mancala));
        });
        hotspot("pillow", pillow, {200, 200}).onTap([this] {
            if (!gameData.blueSockTaken) leave(vm2_closeup_sockpillow, zoomAndFade(pillow));
        });
        hotspot("fireplace", {660, 340}, {320, 280}).onTap([this] {
            if (fireplaceOpen()) go({vm2_basement1, fade, "vm2_sfx_fireplace_steps"});
        });
    }

    /// The door swings in towards the room, and the night comes in with it as a shaft of blue. The first tap only
    /// opens it.
    void openPatioDoor() {
        remember(gameData.patioDoorOpened);
        playSFX("vm2_sfx_open_door");
        doorway.show();
        leaf.show();
        shaft.show();
        shaft.scale.x = 0.6;
        animate(shaft, 1400ms).moveTo({-200, 282}).scaleTo({2, 1.2}).ease(Ease::inQuad);
        animate(shaft, 400ms).fadeTo(0).after(1000ms).ease(Ease::inQuad);
        animate(leaf, 1400ms)
            .to(leaf.corners, {.bottomRight = {-318, 105}, .topRight = {-318, -65}})
            .ease(Ease::inQuad)
            .holdingBusy();
    }

    /// The fireback slides up into the chimney and the hearth slides away, baring the steps down.
    void openFireplace() {
        playSFX("vm2_sfx_open_fireplace");
        openHearth.show();
        fireback.show();
        hearth.show();
        animate(fireback, 1500ms).yTo(100).ease(Ease::inQuad);
        animate(hearth, 1500ms).moveTo({600, 500}).ease(Ease::inQuad).holdingBusy();
    }

    Image& closedDoor = overlay(powered("vm2_livingroom_doorclosed{}.jpg"), {-62, 320}, !gameData.patioDoorOpened);
    Image& doorway = overlay(powered("vm2_livingroom_dooropen{}.jpg"), {20, 279});
    Group& door = maskedGroup("vm2_livingroom_doormask.jpg");
    Rectangle& shaft = door.add<Rectangle>(Vec2{98, 284}, Vec2{10, 330});
    Image& leaf = overlay(door, powered("vm2_livingroom_door{}.png"), {-61, 293});
    Image& sock = overlay("vm2_livingroom_sock.jpg", {325, 339}, !gameData.blueSockTaken && housePowered());
    Image& sails = overlay("vm2_livingroom_sails.jpg", {662, 156}, gameData.shipBottleSailsRaised);
    Image& openHearth = overlay("vm2_livingroom_fireplaceopen.jpg", {653, 372}, housePowered() && fireplaceOpen());
    Group& firebox = maskedGroup("vm2_livingroom_fireplacemask.jpg");
    Image& fireback = overlay(firebox, "vm2_livingroom_fireplace1.png", {668, 369});
    Image& hearth = overlay(firebox, "vm2_livingroom_fireplace2.png", {653, 461});
};

} // namespace

std::unique_ptr<Scene> makeLivingRoom(Game& game) { return std::make_unique<LivingRoom>(game); }

} // namespace vellmoor
