#include "scenes/common/Place.hpp"
#include "scenes/ground/LaserHum.hpp"

namespace vellmoor {
namespace {

/// The lid's corners, upper-left, lower-left, lower-right and upper-right, pulled from their places. The hinge is on
/// the left, so a lid swinging open brings its right edge toward the eye and across.
constexpr Corners shutLidSwung{{20, 0}, {20, 0}, {-410, 150}, {-410, -150}};
constexpr Corners openLidEdgeOn{{388, -150}, {388, 150}, {-12, 0}, {-12, 0}};
constexpr Corners openLidNearlyDown{{77.6, -30}, {77.6, 30}, {-2.4, 0}, {-2.4, 0}};
constexpr Corners rattled{{}, {}, {-5, 5}, {-5, -5}};

/// The fuse box under the moose head. Its latch gives only once the antler is back; then the blown fuse comes out,
/// and the new one brings the power back.
class FuseBox : public CloseUp {
public:
    explicit FuseBox(Game& game) : CloseUp(game, "vm2_closeup_fusebox_bg1.jpg") {
        if (housePowered()) hear(laserHum, 0.2);
        everywhere("fuseBox").onTap([this] { tap(); });
        if (gameData.mooseAntlerReplaced && !gameData.fuseBoxLidOpen) {
            remember(gameData.fuseBoxLidOpen);
            after(1200ms, [this] { openLid(); }).holdingBusy();
        }
    }

private:
    void tap() {
        if (!gameData.fuseBoxLidOpen) rattleLid();
        else if (!gameData.blownFuseRemoved) pullBlownFuse();
        else if (!gameData.newFuseFitted) useItem(invElectricalFuse, Text::fuseHolderEmpty, [this] { fitNewFuse(); });
    }

    void rattleLid() {
        playSFX("vm2_sfx_locked_fusebox");
        shutLid.corners = rattled;
        openBox.show();
        animate(openBox, 600ms).fadeTo(0);
        animate(shutLid, 600ms).to(shutLid.corners, Corners{}).ease(Ease::outBounce).holdingBusy().then([this] {
            popText(Text::fuseBoxLocked);
        });
    }

    /// The lid swings toward the eye and round to the hinge, where the open lid takes over and wobbles to rest.
    void openLid() {
        playSFX("vm2_sfx_open_fusebox");
        blownFuse.show();
        animate(openBox, 100ms).fadeTo(1).ease(Ease::outQuad);
        animate(shutLid, 600ms).to(shutLid.corners, shutLidSwung).ease(Ease::inQuad).holdingBusy().then([this] {
            shutLid.hide();
            openedLid.corners = openLidEdgeOn;
            openedLid.show();
            animate(openedLid, 200ms).to(openedLid.corners, openLidNearlyDown).holdingBusy().then([this] {
                animate(openedLid, 1200ms).to(openedLid.corners, Corners{}).ease(Ease::outElastic).holdingBusy();
            });
        });
    }

    /// Whatever is in hand: the first tap on the open box pulls the blown fuse, which is thrown away.
    void pullBlownFuse() {
        remember(gameData.blownFuseRemoved);
        blownFuse.hide();
        playSFX("vm2_sfx_remove_fuse");
    }

    void fitNewFuse() {
        useUp(invElectricalFuse, Hint::replaceFuse, gameData.newFuseFitted);

        newFuse.show();
        playSFX("vm2_sfx_place_fuse");
        after(500ms, [this] { leave(vm2_frontyard2); }).holdingBusy();
    }

    Image& openBox = overlay("vm2_closeup_fusebox_bg2.jpg", sceneCentre, gameData.fuseBoxLidOpen);
    Image& blownFuse =
        overlay("vm2_closeup_fusebox_fuse1.jpg", {529, 326}, gameData.fuseBoxLidOpen && !gameData.blownFuseRemoved);
    Image& shutLid = overlay("vm2_closeup_fusebox_lid1.jpg", {632, 334}, !gameData.fuseBoxLidOpen);
    Image& openedLid = overlay("vm2_closeup_fusebox_lid2.jpg", {250, 319}, gameData.fuseBoxLidOpen);
    Image& newFuse = overlay("vm2_closeup_fusebox_fuse2.jpg", {620, 320}, gameData.newFuseFitted);
};

} // namespace

std::unique_ptr<Scene> makeFuseBox(Game& game) { return std::make_unique<FuseBox>(game); }

} // namespace vellmoor
