#include "scenes/common/DumbwaiterRopes.hpp"

namespace vellmoor {
namespace {

/// Behind the hatch in the train room: the top of the dumbwaiter's shaft, where both ropes run over a wheel that a
/// rusted bolt has jammed. The wrench turns the bolt; the wheel spins free and the car runs away down the shaft.
class AtticDumbwaiter : public CloseUp {
public:
    explicit AtticDumbwaiter(Game& game) : CloseUp(game, "vm2_closeup_dumbwaiter_attic_bg{}.jpg") {
        bracket.anchor = {0.5, 0};
        bolt.anchor = {0.46, 0.44};
        wrench.anchor = {0.86, 0.22};

        hotspot("wheel", sceneCentre, {850, 600}).onTap([this] {
            if (!gameData.dumbwaiterUnjammed)
                useItem(
                    invWrench, [this] { shake(); }, [this] { free(); });
        });
    }

private:
    /// Moves `property` there quickly and lets it spring back to where it rests, as a hard pull on a jammed rope does.
    void jolt(Node& part, double& property, double to) {
        const double rest = property;
        animate(part, 200ms).to(property, to);
        animate(part, 1500ms).after(200ms).to(property, rest).ease(Ease::outElastic);
    }

    /// Tugged by hand, the wheel gives a little and springs back; the ropes twang against the jam.
    void shake() {
        popText(Text::dumbwaiterJammed);
        holdBusyFor(1700ms);
        playSFX("vm2_sfx_jammed_dumbwaiter");
        jolt(ropes.left, ropes.left.position.y, 360);
        jolt(ropes.right, ropes.right.position.y, 400);
        jolt(wheel, wheel.rotation, 20);
        jolt(shaft, shaft.rotation, 0.4);
        jolt(assembly, assembly.rotation, 2);
    }

    /// The wrench stays in the satchel: only the hand is emptied.
    void free() {
        markHintDone(Hint::freeDumbwaiter);
        playSFX("vm2_sfx_fixed_dumbwaiter");
        hud.lowerInventory();
        remember(gameData.dumbwaiterUnjammed);

        wrench.show();
        turnTheBolt();
        after(1700ms, [this] { letTheWheelGo(); });
        after(3200ms, [this] { leave(vm2_closeup_dumbwaiter_basement2); }).holdingBusy();
    }

    void turnTheBolt() {
        animate(wrench, 1000ms).after(500ms).moveTo({486.5, 222}).rotateTo(40).ease(Ease::inOutQuad);
        animate(bolt, 1000ms).after(500ms).rotateTo(40).ease(Ease::inOutQuad);
        animate(wrench, 200ms).after(1500ms).fadeTo(0);
    }

    // Freed with a jerk, the bracket rocks; the car's weight spins the wheel four times round and hauls the ropes
    // down the shaft, faster and faster.
    void letTheWheelGo() {
        animate(assembly, 200ms).rotateTo(4);
        animate(assembly, 1300ms).after(200ms).rotateTo(0).ease(Ease::outElastic);
        animate(wheel, 1500ms).rotateTo(4 * 360).ease(Ease::inQuad);
        ropes.runDown(0ms);
    }

    Group& shaft = maskedGroup("vm2_closeup_dumbwaiter_attic_ropesmask.jpg");
    DumbwaiterRopes ropes{*this, shaft, 362, 602};

    Group& housing = maskedGroup("vm2_closeup_dumbwaiter_attic_mask.jpg");
    Group& assembly = housing.addGroup({480, 156});
    Group& wheelAxle = assembly.addGroup({3, 185});
    // The bevel is the rim's light, which stays where it is as the wheel turns under it.
    Image& wheel = overlay(wheelAxle, "vm2_closeup_dumbwaiter_attic_wheel.png", {0, 0}, true);
    Image& bevel = overlay(wheelAxle, "vm2_closeup_dumbwaiter_attic_bevel.png", {0, 0}, true);
    Image& bracket = overlay(assembly, "vm2_closeup_dumbwaiter_attic_bracket.png", {8, -100}, true);
    Image& bolt = overlay(assembly, "vm2_closeup_dumbwaiter_attic_bolt.png", {6, 74}, true);
    Image& wrench = overlay(housing, "vm2_closeup_dumbwaiter_attic_wrench.png", {482.5, 225});
};

} // namespace

std::unique_ptr<Scene> makeAtticDumbwaiter(Game& game) { return std::make_unique<AtticDumbwaiter>(game); }

} // namespace vellmoor
