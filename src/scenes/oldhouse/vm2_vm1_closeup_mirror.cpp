#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The mirror on the attic's gable wall, close, hung from its nail in the moonlight from the round window. Pushed, it
/// swings and settles back; wedged with the chewed gum against the boards it stays tilted, and the player goes back
/// to the attic to see where it throws the light.
class OldMirror : public CloseUp {
public:
    explicit OldMirror(Game& game) : CloseUp(game, "vm2_vm1_closeup_mirror_bg.jpg") {
        gum.anchor = {0.5, 0.1};
        masked(reflection, "vm2_vm1_closeup_mirror_mirrorbgmask.jpg");
        mirror.anchor = {0.5, 0.2};
        moonlight.blend = Blend::add;
        if (gameData.mirrorWedgedWithGum) {
            stretch(gum);
            mirror.rotation = wedgedAngle;
        }
        // The glass carries the reflection's window with it, wherever the mirror turns.
        followMirror();
        whileAlive.eachFrame([this] { followMirror(); });

        everywhere("mirror").onTap([this] {
            if (!gameData.mirrorWedgedWithGum)
                useItem(
                    invChewedGum, [this] { swing(); }, [this] { wedge(); });
        });
    }

private:
    static constexpr Vec2 nail{333, -64};
    /// The reflection's mask, centred on the glass of the mirror at rest, turns with it about the nail.
    static constexpr Vec2 maskAtRest = sceneCentre + Vec2{-145, -75};
    static constexpr double pushedAngle = -25;
    static constexpr double wedgedAngle = -13;

    static void stretch(Image& gum) {
        gum.show();
        gum.rotation = 13;
        gum.scale.y = 1.4;
    }

    void followMirror() {
        reflection.mask.position = nail + (maskAtRest - nail).rotated(mirror.rotation) - sceneCentre;
        reflection.mask.rotation = mirror.rotation;
    }

    void swing() {
        playSFX("vm2_vm1_sfx_swing_mirror");
        animate(mirror, 500ms).rotateTo(pushedAngle).ease(Ease::inQuad);
        animate(mirror, 1600ms).rotateTo(0).after(550ms).ease(Ease::outBounce).holdingBusy().then([this] {
            popText(Text::mirrorSwingsBack);
        });
    }

    /// Pushed over with the gum between frame and boards, the mirror comes back only part of the way, drawing the gum
    /// out into a string.
    void wedge() {
        useUp(invChewedGum, Hint::wedgeMirror, gameData.mirrorWedgedWithGum);
        gum.show();
        after(200ms, [this] {
            playSFX("vm2_vm1_sfx_stuck_mirror");
            animate(mirror, 500ms).rotateTo(pushedAngle).ease(Ease::inQuad);
            animate(mirror, 1600ms).rotateTo(wedgedAngle).after(550ms).ease(Ease::outQuad);
            animate(gum, 1600ms).rotateTo(13).scaleTo({1, 1.4}).after(580ms).ease(Ease::inOutQuad);
            after(2680ms, [this] { leave(vm2_vm1_attic); }).holdingBusy();
        }).holdingBusy();
    }

    Image& gum = overlay("vm2_vm1_closeup_mirror_gum.png", {810, 200});
    Image& reflection = overlay("vm2_vm1_closeup_mirror_mirrorbg.jpg", sceneCentre, true);
    Image& mirror = overlay("vm2_vm1_closeup_mirror_mirror.png", nail, true);
    Image& moonlight = overlay("vm2_vm1_closeup_mirror_moonlight.jpg", sceneCentre, true);
};

} // namespace

std::unique_ptr<Scene> makeOldMirror(Game& game) { return std::make_unique<OldMirror>(game); }

} // namespace vellmoor
