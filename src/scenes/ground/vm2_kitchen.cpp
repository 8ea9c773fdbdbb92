#include "hud/Game.hpp"
#include "scenes/common/Place.hpp"
#include "scenes/ground/KitchenHum.hpp"

namespace vellmoor {
namespace {

/// The kitchen, between the dining room and the mud room: the refrigerator under the wall clock, the range, the
/// dumbwaiter hatch, and the tall dresser with the cookie jar on its counter. Once the stairwell behind the study's
/// wallpaper has been come down, the dresser slides aside onto the range and bares the way up.
class Kitchen : public Room {
public:
    explicit Kitchen(Game& game) : Room(game, "vm2_kitchen_bg{}.jpg", MapLocation::kitchen) {
        hearTheKitchen(*this);
        masked(cabinet, "vm2_kitchen_cabinet_mask.jpg");
        if (passageOpen()) setDresserAside();
        addHotspots();

        if (housePowered()) setClock(game.engine.system.localTime());
        if (gameData.studyWallpaperCut && gameData.hiddenStairsUsed && firstTime(gameData.kitchenPassageOpen)) {
            holdBusyFor(1000ms + slideTime);
            after(1000ms, [this] { slideDresser(); });
        }
        if (gameData.fridgeSoundPending) {
            remember(gameData.fridgeSoundPending, false);
            playSFX("vm2_sfx_open_fridge");
        }
    }

private:
    static constexpr Vec2 fridge{180, 300};
    static constexpr Vec2 dumbwaiter{620, 258};
    static constexpr Vec2 cupboard{496, 131};
    static constexpr Vec2 dresserHome{811, 353};
    static constexpr Vec2 dresserAside{590, 320};
    static constexpr double asideScale = 0.9;
    static constexpr Vec2 jarOnDresser{810, 380};
    static constexpr Vec2 jarSize{200, 150};
    static constexpr std::chrono::milliseconds slideTime{3220};

    [[nodiscard]] bool passageOpen() const { return gameData.studyWallpaperCut && gameData.kitchenPassageOpen; }
    /// The jar stands on the dresser's counter, so it goes where the dresser goes.
    [[nodiscard]] static Vec2 jarWhenAside() { return dresserAside + (jarOnDresser - dresserHome) * asideScale; }

    void addHotspots() {
        exit("mudroomDoor", {430, 250}, {200, 480}, {vm2_mudroom});
        hotspot("fridge", fridge, {300, 400}).onTap([this] {
            if (gameData.billiardRackTaken && gameData.fishFoodTaken) return;
            playSFX("vm2_sfx_open_fridge");
            leave(vm2_closeup_insidefridge, zoomAndFade(fridge));
        });
        if (!gameData.kitchenPassageOpen)
            dumbwaiterDoor = &hotspot("dumbwaiter", dumbwaiter, {140, 140}).onTap([this] {
                if (!gameData.dumbwaiterDownspoutTaken) leave(vm2_closeup_dumbwaiter_kitchen, zoomAndFade(dumbwaiter));
                else if (!gameData.dumbwaiterUnjammed) popText(Text::dumbwaiterDishes);
            });
        if (gameData.studyWallpaperCut)
            hotspot("passage", {845, 320}, {240, 600}).onTap([this] {
                if (gameData.kitchenPassageOpen) go({vm2_study, fade, "vm2_vm1_sfx_stairs2"});
            });
        if (gameData.studyWallpaperCut && !gameData.toothpickBoxTaken)
            zoomIn("cupboard", cupboard, {140, 200}, vm2_closeup_cupboard);
        // Above the passage, which would otherwise cover it while the jar still holds the balloons.
        if (!gameData.cookieJarBalloonsTaken) {
            const Vec2 jar = passageOpen() ? jarWhenAside() : jarOnDresser;
            cookieJar = &zoomIn("cookieJar", jar, jarSize * (passageOpen() ? asideScale : 1), vm2_closeup_cookiejar);
        }
        wayBack({vm2_diningroom});
    }

    /// The hands are set once, as the room is built, and stand still while it is shown. In the dark both point at
    /// twelve.
    void setClock(const LocalTime& now) {
        minuteHand.rotation = now.minute * 6 + now.second / 10.0;
        hourHand.rotation = now.hour * 30 + now.minute / 2.0;
    }

    void setDresserAside() {
        cabinet.position = dresserAside;
        cabinet.setScale(asideScale);
        const bool boxInside = !gameData.toothpickBoxTaken;
        if (housePowered()) openLit.show();
        else {
            openWithBox.show(boxInside);
            openEmpty.show(!boxInside);
            openDoor.show();
        }
    }

    /// The dresser scrapes aside and settles with a bounce, and the jolt swings its top cupboard open.
    void slideDresser() {
        playSFX("vm2_sfx_hutch_slide");
        animate(cabinet, 900ms).moveTo({640, 328}).scaleTo(0.92).ease(Ease::inQuad);
        animate(cabinet, 420ms).after(900ms).moveTo(dresserAside).scaleTo(asideScale).ease(Ease::outBounce);
        // The hatch is behind the dresser now, and the jar rides along on its counter.
        if (dumbwaiterDoor) dumbwaiterDoor->remove();
        dumbwaiterDoor = nullptr;
        if (cookieJar) {
            cookieJar->position = jarWhenAside();
            cookieJar->size = jarSize * asideScale;
        }
        after(1320ms, [this] { unlatchCupboard(); });
        after(1520ms, [this] { swingCupboardOpen(); });
    }

    void unlatchCupboard() {
        // Lit, the cupboard shows as it will stay, with nothing in it that the lamp would not show on a rebuild.
        Image& inside = housePowered() || gameData.toothpickBoxTaken ? openEmpty : openWithBox;
        inside.show();
        shutDoor.show();
        animate(shutDoor, 200ms).to(shutDoor.corners, {.bottomRight = {-40, 10}, .topRight = {-40, -20}});
    }

    void swingCupboardOpen() {
        shutDoor.hide();
        openDoor.show();
        openDoor.corners = {.topLeft = {50, -30}, .bottomLeft = {50, 20}};
        animate(openDoor, 300ms).to(openDoor.corners, {});
        animate(openDoor, 200ms).after(300ms).to(openDoor.corners, {.topLeft = {10, 5}, .bottomLeft = {10, -5}});
        animate(openDoor, 1200ms).after(500ms).to(openDoor.corners, {}).ease(Ease::outElastic);
    }

    Node* dumbwaiterDoor = nullptr;
    Rectangle* cookieJar = nullptr;
    Image& hourHand = clockHand("hourHand", "vm2_kitchen_hourhand.png");
    Image& minuteHand = clockHand("minuteHand", "vm2_kitchen_minutehand.png");
    Image& clockHand(std::string name, std::string_view picture) {
        Image& hand = overlay(picture, {137, 75}, true);
        hand.name = std::move(name);
        hand.anchor = {0.5, 1};
        hand.alpha = 0.2;
        return hand;
    }
    Image& mudroomDoorOpen =
        overlay("vm2_kitchen_mudroomdooropen.jpg", {392, 237}, housePowered() && gameData.mudroomBackDoorOpen);
    Image& carWithPipe = overlay("vm2_kitchen_dumbwaiter1.jpg", dumbwaiter,
                                 housePowered() && gameData.dumbwaiterBucketHung &&
                                     !gameData.dumbwaiterDownspoutTaken && !gameData.dumbwaiterUnjammed);
    Image& emptiedCar = overlay("vm2_kitchen_dumbwaiter2.jpg", dumbwaiter,
                                housePowered() && gameData.dumbwaiterBucketHung && gameData.dumbwaiterDownspoutTaken &&
                                    !gameData.dumbwaiterUnjammed);
    Image& emptyShaft =
        overlay("vm2_kitchen_dumbwaiter3.jpg", dumbwaiter, housePowered() && gameData.dumbwaiterUnjammed);
    Image& cabinet = overlay(powered("vm2_kitchen_cabinet{}.jpg"), dresserHome, true);
    Image& openWithBox = overlay("vm2_kitchen_cabinetopen1_dark.jpg", {520, 132});
    Image& openEmpty = overlay("vm2_kitchen_cabinetopen2_dark.jpg", {520, 132});
    Image& shutDoor = overlay("vm2_kitchen_cabinetdoor1.png", {520, 132});
    Image& openDoor = overlay("vm2_kitchen_cabinetdoor2.png", {470, 132});
    Image& openLit = overlay("vm2_kitchen_cabinetopen_lightson.jpg", cupboard);
};

} // namespace

std::unique_ptr<Scene> makeKitchen(Game& game) { return std::make_unique<Kitchen>(game); }

} // namespace vellmoor
