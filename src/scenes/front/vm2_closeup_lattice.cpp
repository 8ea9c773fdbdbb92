/*
 * Rattles the padlock or, with the small key, opens it and slides both lattice halves aside before
 * returning to the front of the house. The lock is built of nested groups, so that it can shake,
 * come apart and drop as separate movements.
 */
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The padlocked lattice under the porch. The small key opens it.
class Lattice : public CloseUp {
public:
    explicit Lattice(Game& game) : CloseUp(game, "vm2_closeup_lattice_bg.jpg") {
        hear(crickets, 0.2);
        hotspot("padlock", sceneCentre, {400, 400}).passesTouch().onTap([this] {
            if (gameData.porchLatticeUnlocked) return;
            useItem(
                invSmallKey, [this] { rattle(); }, [this] { unlock(); });
        });
    }

private:
    void rattle() {
        playSFX("vm2_sfx_locked_padlock");
        // The group rests at 0, so these are offsets, and the last step must end at 0 again for
        // the next rattle to start from the same place.
        animate(padlock, 100ms).rotateTo(2).yTo(-10);
        animate(padlock, 200ms).rotateTo(-2).yTo(-5).after(100ms);
        animate(padlock, 600ms).rotateTo(0).yTo(0).after(300ms).ease(Ease::outBounce).holdingBusy();
    }

    void unlock() {
        useUp(invSmallKey, Hint::unlockLattice, gameData.porchLatticeUnlocked);

        playSFX("vm2_sfx_unlock_padlock");
        key.show();
        animate(key, 400ms).to(key.corners, {{20, 0}, {20, 0}, {-20, 0}, {-20, 0}}).after(300ms).ease(Ease::outQuad);
        // The shackle is left out on purpose: body and key drop away from it, and that is what
        // opens the lock.
        for (Image* part : {&body, &key}) animate(*part, 800ms).moveBy({10, 80}).after(1000ms).ease(Ease::outBounce);

        // The mask has to go before the fall starts at 1900ms, or it would go on hiding part of
        // the lock as it drops.
        after(1800ms, [this] { hasp.removeMask(); });
        animate(hasp, 700ms).rotateTo(-30).yTo(1200).after(1900ms).ease(Ease::inQuad);

        // The halves wait for the lock to be gone: 1900ms plus its 700ms fall gives 2600ms.
        animate(left, 1500ms).xTo(-520).after(2600ms).ease(Ease::inQuad);
        animate(right, 1500ms).xTo(1480).after(2600ms).ease(Ease::inQuad).holdingBusy().then([this] {
            leave(vm2_frontofhouse);
        });
    }

    Image& right = masked(addImage("vm2_closeup_lattice_right.jpg", sceneCentre), "vm2_closeup_lattice_mask2.jpg");
    Image& left = masked(addImage("vm2_closeup_lattice_left.jpg", sceneCentre), "vm2_closeup_lattice_mask.jpg");
    /// Hides the shackle where it passes through the hasp.
    Group& hasp = maskedGroup("vm2_closeup_lattice_lockmask.jpg");
    // Members are initialized in the order of declaration, so hasp must stay above padlock, and
    // padlock above its parts. The parts' order also stacks them: the key over the body, and the
    // body over the shackle.
    Group& padlock = hasp.addGroup();
    Image& shackle = padlock.addImage("vm2_closeup_lattice_lock1.png", {525, 186});
    Image& body = padlock.addImage("vm2_closeup_lattice_lock2.png", {542, 364});
    Image& key = overlay(padlock, "vm2_closeup_lattice_key.png", {567, 519});
};

} // namespace

std::unique_ptr<Scene> makeLattice(Game& game) { return std::make_unique<Lattice>(game); }

} // namespace vellmoor
