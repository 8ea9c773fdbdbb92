#include "engine/Emitter.hpp"
#include "scenes/common/Effects.hpp"
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// One jolt of the mower's handle as a wheel hits a tussock: a tilt, and a bounce back upright.
struct Jolt {
    double degrees;
    Duration tilts;
    Duration springsBack;
};

/// When each jolt comes, from the moment the mower starts to roll.
constexpr Jolt jolts[] = {{5, 400ms, 600ms}, {10, 900ms, 1100ms}, {8, 1600ms, 1800ms}, {5, 2100ms, 2300ms}};

/// The back yard of 1999, out of the kitchen door on a stormy night: the lawn grown knee-high, the young oak with
/// something carved in its bark, and the path up to the little shed. The lawn mower cuts a stripe across the lawn,
/// and in the stripe lies a box that somebody buried; it opens where it lies, and the key inside is taken up close.
class OldBackYard : public Room {
public:
    explicit OldBackYard(Game& game) : Room(game, "vm2_vm1_backyard_bg.jpg", MapLocation::oldBackYard) {
        hear(crickets, 0.4);
        overlay("vm2_vm1_littlesheddoor.jpg", {338, 308}, !gameData.shedUnlocked);
        mowedLawn.filter = Filter::linearWipe({1, 0}, 0.1, gameData.oldBackyardLawnMowed ? 1 : 0);
        buildMower();
        addHotspots();
        if (gameData.oldBackyardLawnMowed && !gameData.buriedBoxKeyTaken) armBox();
    }

private:
    static constexpr Vec2 box{460, 470};
    static constexpr Vec2 mowerStart{100, 474};
    static constexpr double mowerEnd = 940;

    /// Long or mown, the grass has nothing to say to an empty hand.
    static void sayNothing() {}

    void addHotspots() {
        exit("shed", {275, 210}, {500, 300}, {vm2_vm1_outsideshed});
        exit("tree", {730, 160}, {244, 400}, {vm2_vm1_closeup_tree});
        hotspot("lawn", {480, 450}, {1440, 180}).onTap([this] {
            if (!gameData.oldBackyardLawnMowed) useItem(invLawnMower, sayNothing, [this] { mow(); });
        });
        hotspot("wayBack", {480, 640}, {1440, 200}).onTap([this] { leave(vm2_vm1_kitchen); });
    }

    /// The box in the cut stripe: the first tap opens it where it lies, the next looks in.
    void armBox() {
        hotspot("buriedBox", box, {220, 110}).onTap([this] {
            if (!gameData.buriedCrateOpened) {
                playSFX("vm2_vm1_sfx_open_crate");
                remember(gameData.buriedCrateOpened);
                openBox.show();
                key.show();
            } else if (!gameData.buriedBoxKeyTaken) {
                leave(vm2_vm1_closeup_buriedbox);
            }
        });
    }

    void buildMower() {
        mower.position = mowerStart;
        mower.hide();
        handle.anchor = {0.9, 0.6};
        const ParticleType clipping{.picture = "vm2_particles_spark.png",
                                    .size = {8, 32},
                                    .tint = {0.6, 0.8, 0},
                                    .blend = Blend::screen,
                                    .perSecond = 30,
                                    .duration = 4000ms,
                                    .life = 2000ms,
                                    .radius = 10,
                                    .speed = 150,
                                    .speedVariation = 150,
                                    .speedChange = -0.3,
                                    .spread = 30,
                                    .weight = 0.4,
                                    .fadeOut = 1,
                                    .fadeOutAfter = 500ms,
                                    .scale = 0.3,
                                    .scaleVariation = 0.3,
                                    .scaleChange = -1,
                                    .facing = ParticleType::Facing::motion,
                                    .area = Bounds::around(sceneCentre, sceneArtSize)};
        clippings = &add<Emitter>({}, std::vector<ParticleType>{clipping});
        clippings->direction = -45;
        atCleanUp([this] { clippings->clear(); });
    }

    /// Everything is saved in the tap; the mower only crosses the lawn to show it, and holds taps while it does.
    void mow() {
        useUp(invLawnMower, Hint::mowLawn, gameData.oldBackyardLawnMowed);
        playSFX("vm2_vm1_sfx_mow_lawn");
        armBox();

        holdBusyFor(3200ms);
        animate(mowedLawn, 3500ms).to(mowedLawn.filter.amount, 1);
        const Timer rattling = shake(*this, blades, 2);
        animate(mower, 200ms).fadeTo(1).then([this] { drive(); });
        after(3200ms, [this, rattling] {
            rattling.cancel();
            clippings->stop();
            animate(mower, 200ms).fadeTo(0);
        });
    }

    void drive() {
        const Timer following = eachFrame([this] { clippings->source = mower.position; });
        clippings->start();
        animate(mower, 3000ms).xTo(mowerEnd).then([following] { following.cancel(); });
        animate(wheel, 3000ms).rotateTo(1800);
        for (const Jolt& jolt : jolts) {
            animate(handle, 200ms).rotateTo(jolt.degrees).after(jolt.tilts);
            animate(handle, 500ms).rotateTo(0).after(jolt.springsBack).ease(Ease::outBounce);
        }
    }

    Image& mowedLawn = overlay("vm2_vm1_backyard_mowedgrass.jpg", {522, 482}, true);
    Image& openBox = overlay("vm2_vm1_backyard_boxopen.jpg", {416, 454}, gameData.buriedCrateOpened);
    Image& key =
        overlay("vm2_vm1_backyard_key.jpg", {456, 495}, gameData.buriedCrateOpened && !gameData.buriedBoxKeyTaken);
    Group& mower = addGroup();
    Image& blades = mower.addImage("vm2_vm1_backyard_blades.png");
    Image& handle = mower.addImage("vm2_vm1_backyard_handle.png", {-15, -35});
    Image& wheel = mower.addImage("vm2_vm1_backyard_wheel.png", {2, 36});
    Emitter* clippings = nullptr;
};

} // namespace

std::unique_ptr<Scene> makeOldBackYard(Game& game) { return std::make_unique<OldBackYard>(game); }

} // namespace vellmoor
