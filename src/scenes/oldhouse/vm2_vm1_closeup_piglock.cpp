#include "engine/Sprite.hpp"
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The padlock on the refrigerator's chains: a fat cast-iron pig, its keyhole in its snout. It only rattles on its
/// chains until the strange key from the buried box turns in the snout; then the shackle lets go and the lock drops,
/// and the kitchen sees the chains slide off.
class PigLock : public CloseUp {
public:
    explicit PigLock(Game& game) : CloseUp(game, "vm2_vm1_closeup_piglock_bg.jpg") {
        masked(chains, "vm2_vm1_closeup_piglock_chainsmask.jpg");
        masked(body, "vm2_vm1_closeup_piglock_lockmask.jpg");
        masked(nose, "vm2_vm1_closeup_piglock_nosemask.jpg");
        key.hide();
        everywhere("lock").onTap([this] {
            if (!gameData.pigLockOpened)
                useItem(
                    invStrangeKey, [this] { rattle(); }, [this] { unlock(); });
        });
    }

private:
    static constexpr Vec2 chainsAt{480, 194};
    static constexpr Vec2 bodyAt{489, 419};
    static constexpr Vec2 noseAt{525, 440};
    static constexpr Vec2 barAt{529, 438};
    static constexpr Vec2 keyAt{590, 426};
    static constexpr Vec2 shadow1At{506, 450};
    static constexpr Vec2 shadow2At{552, 442};
    /// How far the body drops, with the snout and all that is in it, when the shackle lets go.
    static constexpr Vec2 drop{3, 20};

    /// The pig jerks down on its chains and bounces back.
    void rattle() {
        popText(Text::pigLock);
        playSFX("vm2_vm1_sfx_locked_fridge");
        jerk(chains, chainsAt, {0, 10});
        jerk(body, bodyAt, drop);
        jerk(nose, noseAt, drop);
        holdBusyFor(1400ms);
    }

    void jerk(Image& image, Vec2 home, Vec2 by) {
        animate(image, 200ms).moveTo(home + by).ease(Ease::inQuad);
        animate(image, 1200ms).after(200ms).moveTo(home).ease(Ease::outElastic);
    }

    void unlock() {
        useUp(invStrangeKey, Hint::unlockPigLock, gameData.pigLockOpened);
        playSFX("vm2_vm1_sfx_unlock_pig");
        for (Image* part : std::initializer_list<Image*>{&key, &bar, &shadow1, &shadow2}) part->show();
        after(500ms, [this] { turnKey(); });
        after(1500ms, [this] { dropLock(); });
        after(2100ms, [this] { leave(vm2_vm1_kitchen); }).holdingBusy();
    }

    /// The key turns the snout round with it, and the shadows of key and bar swing with them.
    void turnKey() {
        key.play({.frames = Sequence::range(1, 28), .time = 1000ms, .loops = 1});
        animate(bar, 1000ms).rotateTo(84).ease(Ease::outQuad);
        animate(nose, 1000ms).rotateTo(84).ease(Ease::outQuad);
        animate(shadow1, 1000ms).moveTo({520, 440}).ease(Ease::outQuad);
        animate(shadow2, 1000ms).moveTo({536, 476}).ease(Ease::outQuad);
    }

    void dropLock() {
        for (Image* part : std::initializer_list<Image*>{&body, &nose, &bar, &key, &shadow1, &shadow2})
            animate(*part, 600ms).moveBy(drop).ease(Ease::outBounce);
    }

    Image& chains = overlay("vm2_vm1_closeup_piglock_chains.jpg", chainsAt, true);
    Image& body = overlay("vm2_vm1_closeup_piglock_lock.jpg", bodyAt, true);
    Image& nose = overlay("vm2_vm1_closeup_piglock_nose.jpg", noseAt, true);
    Image& shadow1 = overlay("vm2_vm1_closeup_piglock_shadow.png", shadow1At);
    Image& shadow2 = overlay("vm2_vm1_closeup_piglock_shadow.png", shadow2At);
    Image& bar = overlay("vm2_vm1_closeup_piglock_bar.png", barAt);
    Sprite& key = add<Sprite>(keyAt, Sheet{"vm2_vm1_imagesheet_pigkey.png", {126, 118}});
};

} // namespace

std::unique_ptr<Scene> makePigLock(Game& game) { return std::make_unique<PigLock>(game); }

} // namespace vellmoor
