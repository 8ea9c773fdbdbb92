#include "scenes/common/Place.hpp"
#include "scenes/oldhouse/MicrowaveOven.hpp"

#include <fmt/format.h>

namespace vellmoor {
namespace {

/// Where a chain or the lock hangs while the refrigerator is locked, and where it lies once it has slid off.
struct Pose {
    Vec2 at;
    double rotation = 0;
    double yScale = 1;
};

/// The kitchen of 1999, between the parlour and the back yard: the same checked floor and white tiles, with the back
/// door where the mud room will be built on. The refrigerator is chained shut with a padlock shaped like a pig; the
/// microwave on the counter has lost its knob; the calendar by the window still shows October, and the children's
/// letters stand on the front of the range.
class OldKitchen : public Room {
public:
    explicit OldKitchen(Game& game) : Room(game, "vm2_vm1_kitchen_bg.jpg", MapLocation::oldKitchen) {
        masked(lock, "vm2_vm1_kitchen_piglockmask.jpg");
        masked(magnet, "vm2_vm1_kitchen_magnetmask.jpg");
        const bool sliding = gameData.pigLockOpened && firstTime(gameData.fridgeChainsFallen);
        if (gameData.pigLockOpened && !sliding) {
            place(chain1, chain1Fallen);
            place(chain2, chain2Fallen);
            place(lock, lockFallen);
        }
        addHotspots();
        if (sliding) {
            holdBusyFor(1000ms + settleTime);
            after(1000ms, [this] { slideChainsOff(); });
        }
    }

private:
    static constexpr Vec2 microwave{80, 340};
    static constexpr Vec2 alphabet{355, 490};
    static constexpr Vec2 calendar{220, 130};
    static constexpr Vec2 fridge{890, 400};
    static constexpr Pose chain1Hanging{{894, 353}};
    static constexpr Pose chain2Hanging{{894, 343}};
    static constexpr Pose chain1Fallen{{904, 463}, -10, 0.8};
    static constexpr Pose chain2Fallen{{899, 453}, 5, 0.8};
    static constexpr Pose lockFallen{{889, 508}};
    static constexpr Duration slideTime = 800ms;
    static constexpr Duration settleTime = 1800ms;

    static void place(Image& image, const Pose& pose) {
        image.position = pose.at;
        image.rotation = pose.rotation;
        image.scale.y = pose.yScale;
    }

    void addHotspots() {
        hotspot("microwave", microwave, {320, 200}).onTap([this] {
            if (!gameData.marbleArrowTaken) leave(vm2_vm1_closeup_microwave, zoomAndFade(microwave));
        });
        hotspot("backDoor", {615, 340}, {210, 550}).onTap([this] {
            if (gameData.oldKitchenBackDoorOpen) {
                leave(vm2_vm1_backyard);
                return;
            }
            remember(gameData.oldKitchenBackDoorOpen);
            backDoorShut.hide();
            playSFX("vm2_sfx_open_door");
        });
        hotspot("alphabet", alphabet, {140, 220}).onTap([this] {
            if (!gameData.alphabetMagnetTaken) leave(vm2_vm1_closeup_alphabet, zoomAndFade(alphabet));
        });
        zoomIn("calendar", calendar, {120, 200}, vm2_vm1_closeup_calendar);
        hotspot("fridge", fridge, {300, 560}).onTap([this] { tapFridge(); });
        hotspot("wayBack", {480, 640}, {1440, 200}).onTap([this] { leave(vm2_vm1_parlour); });
    }

    /// Locked, it is the padlock that one looks at; unlocked, the freezer opens on the ice, and shuts once it is
    /// empty, for good.
    void tapFridge() {
        if (!gameData.pigLockOpened) {
            leave(vm2_vm1_closeup_piglock, zoomAndFade(fridge));
        } else if (!gameData.iceBlockTaken) {
            if (gameData.freezerDoorOpen) {
                leave(vm2_vm1_closeup_freezer, zoomAndFade(fridge));
                return;
            }
            remember(gameData.freezerDoorOpen);
            playSFX("vm2_sfx_open_fridge");
            freezerOpen.show();
            iceInFreezer.show();
        } else if (gameData.freezerDoorOpen) {
            remember(gameData.freezerDoorOpen, false);
            playSFX("vm2_sfx_open_fridge");
            freezerOpen.hide();
        }
    }

    /// The chains, no longer held by the lock, rattle down the doors and drop in a heap on the handle below.
    void slideChainsOff() {
        playSFX("vm2_vm1_sfx_fridge_chains_slide");
        slide(chain1, chain1Fallen, -10);
        slide(chain2, chain2Fallen, -10);
        animate(lock, slideTime).yTo(lockFallen.at.y - 13).ease(Ease::inQuad);
        animate(lock, 1000ms).after(slideTime).yTo(lockFallen.at.y).ease(Ease::outElastic);
    }

    void slide(Image& chain, const Pose& fallen, double above) {
        animate(chain, slideTime)
            .moveTo(fallen.at + Vec2{0, above})
            .rotateTo(fallen.rotation)
            .scaleTo({1, fallen.yScale})
            .ease(Ease::inQuad);
        animate(chain, 800ms).after(slideTime).yTo(fallen.at.y).ease(Ease::outElastic);
    }

    [[nodiscard]] std::string microwavePicture() const {
        return fmt::format("vm2_vm1_kitchen_microwave{}.jpg", MicrowaveOven::of(gameData).kitchenPicture());
    }

    Image& backDoorShut = overlay("vm2_vm1_kitchen_doorclosed.jpg", {585, 320}, !gameData.oldKitchenBackDoorOpen);
    Image& freezerOpen = overlay("vm2_vm1_kitchen_freezeropen.jpg", {970, 228}, gameData.freezerDoorOpen);
    Image& iceInFreezer =
        overlay("vm2_vm1_kitchen_iceinfreezer.jpg", {903, 258}, gameData.freezerDoorOpen && !gameData.iceBlockTaken);
    Image& knob = overlay("vm2_vm1_kitchen_knob.jpg", {205, 311}, gameData.microwaveKnobFitted);
    Image& magnet = overlay("vm2_vm1_kitchen_magnet.jpg", {375, 498}, !gameData.alphabetMagnetTaken);
    Image& november = overlay("vm2_vm1_kitchen_calendar1.jpg", {226, 175},
                              gameData.calendarOctoberTorn && !gameData.calendarNovemberTorn);
    Image& december = overlay("vm2_vm1_kitchen_calendar2.jpg", {226, 175},
                              gameData.calendarOctoberTorn&& gameData.calendarNovemberTorn);
    Image* oven =
        MicrowaveOven::of(gameData).kitchenPicture() == 0 ? nullptr : &overlay(microwavePicture(), {50, 368}, true);
    Image& chain1 = overlay("vm2_vm1_kitchen_chain1.png", chain1Hanging.at, true);
    Image& chain2 = overlay("vm2_vm1_kitchen_chain2.png", chain2Hanging.at, true);
    Image& lock = overlay("vm2_vm1_kitchen_piglock.jpg", {889, 395}, true);
};

} // namespace

std::unique_ptr<Scene> makeOldKitchen(Game& game) { return std::make_unique<OldKitchen>(game); }

} // namespace vellmoor
