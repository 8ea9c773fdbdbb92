#include "scenes/common/Doorbell.hpp"
#include "scenes/common/Place.hpp"
#include "scenes/ground/BirdLock.hpp"

namespace vellmoor {
namespace {

/// Between the hall and the kitchen: the hutch, whose top cupboard hides the microscope and whose buffet carries the
/// songbirds' lock, and the long table with its jigsaw and the little box the jigsaw opens. The lamps' overlays show
/// only while the house has power; the broken birds have their own dark pictures.
class DiningRoom : public Room {
public:
    explicit DiningRoom(Game& game) : Room(game, "vm2_diningroom_bg{}.jpg", MapLocation::diningRoom) { addHotspots(); }

private:
    static constexpr Vec2 hutchTop{230, 120};
    static constexpr Vec2 audioLock{250, 320};

    [[nodiscard]] bool litAnd(bool shown) const { return housePowered() && shown; }

    void addHotspots() {
        hotspot("table", {660, 380}, {340, 150}).onTap([this] {
            if (gameData.utilityKnifeTaken) return;
            leave(gameData.tapTwistSolved ? vm2_closeup_utilityknife : vm2_closeup_tapandtwist);
        });
        exit("kitchenDoor", {420, 260}, {130, 360}, {vm2_kitchen});
        hotspot("foyer", {0, 300}, {200, 600}).onTap([this] { goToFoyer(*this, slideLeft); });
        hotspot("hutchTop", hutchTop, {200, 200}).onTap([this] {
            if (!gameData.hutchTopOpened) openHutchTop();
            else if (!gameData.microscopeTaken) leave(vm2_closeup_microscope, zoomAndFade(hutchTop));
        });
        hotspot("audioLock", audioLock, {200, 200}).onTap([this] {
            if (!gameData.largeBoltTaken) leave(vm2_closeup_audiolock, zoomAndFade(audioLock));
        });
        wayBack([this] { goToFoyer(*this, slideLeft); });
    }

    /// In the dark the doors are heard to open, but nothing can be seen inside.
    void openHutchTop() {
        remember(gameData.hutchTopOpened);
        playSFX("vm2_sfx_open_hutch_top");
        if (housePowered()) hutchWithScope.show();
    }

    BirdLock lock = birdLockOf(gameData);
    Image& boxOpen = overlay("vm2_diningroom_boxopen.jpg", {679, 325}, litAnd(gameData.tapTwistBoxOpened));
    Image& piece = overlay("vm2_diningroom_puzzlepiece.jpg", {626, 395}, litAnd(gameData.tapTwistPiecePlaced));
    Image& hutchWithScope = overlay("vm2_diningroom_cabinet1.jpg", {268, 118},
                                    litAnd(gameData.hutchTopOpened && !gameData.microscopeTaken));
    Image& emptyHutch =
        overlay("vm2_diningroom_cabinet2.jpg", {268, 118}, litAnd(gameData.hutchTopOpened&& gameData.microscopeTaken));
    Image& leftBirdBroken =
        overlay(powered("vm2_diningroom_leftbirdbroken{}.jpg"), {222, 255}, lock.isBroken(BirdLock::Side::left));
    Image& leftGreen = overlay("vm2_diningroom_leftgreen.jpg", {275, 318}, litAnd(gameData.audioLockLeftGreen));
    Image& rightGreen = overlay("vm2_diningroom_rightgreen.jpg", {275, 318}, litAnd(gameData.audioLockRightGreen));
    Image& openWithBolt =
        overlay("vm2_diningroom_insidebg1.jpg", {276, 299}, litAnd(lock.isOpen() && !gameData.largeBoltTaken));
    Image& openWithoutBolt =
        overlay("vm2_diningroom_insidebg2.jpg", {276, 299}, litAnd(lock.isOpen() && gameData.largeBoltTaken));
    Image& rightBirdBroken =
        overlay(powered("vm2_diningroom_rightbirdbroken{}.png"), {308, 254}, lock.isBroken(BirdLock::Side::right));
};

} // namespace

std::unique_ptr<Scene> makeDiningRoom(Game& game) { return std::make_unique<DiningRoom>(game); }

} // namespace vellmoor
