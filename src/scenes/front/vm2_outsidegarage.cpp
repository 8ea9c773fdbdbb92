#include "engine/Snapshot.hpp"
#include "scenes/common/Effects.hpp"
#include "scenes/common/GarageDoor.hpp"
#include "scenes/common/Place.hpp"
#include "scenes/front/CarJack.hpp"
#include "scenes/front/SectionalDoor.hpp"

#include <fmt/format.h>

namespace vellmoor {
namespace {

/// The drive, with the car on its jack before the garage. Only the opener moves the door.
class OutsideGarage : public Room, public GarageDoor {
public:
    explicit OutsideGarage(Game& game)
        : Room(game, storyOf(game).garageOnCarPower ? "vm2_outsidegarage_bg1.jpg" : "vm2_outsidegarage_bg{}.jpg",
               MapLocation::outsideGarage) {
        hear(crickets, 0.3);
        if (gameData.garageOnCarPower && firstTime(gameData.garagePowerUpShown)) flickerOn();
        addClouds(*this, {.mask = gameData.carTrunkUnlocked ? "vm2_outsidegarage_cloudmask2.jpg"
                                                            : "vm2_outsidegarage_cloudmask.jpg",
                          .x = 580,
                          .y = 150,
                          .limit = 1464,
                          .restart = -584,
                          .alpha = 0.7});

        hotspot("door", {650, 230}, {720, 400}).onTap([this] {
            if (gameData.garageDoorOpen) leave(vm2_garage);
            else popText(Text::garageDoorClosed);
        });
        zoomInUnless(gameData.gasolineCanTaken && gameData.alarmClockTaken, "trunk", {240, 350}, {600, 400},
                     vm2_closeup_cartrunk);
        zoomInUnless(gameData.carJackTaken, "wheelWell", {640, 440}, {150, 230}, vm2_closeup_wheelwell).rotation = -25;
        zoomInUnless(gameData.carJackTaken, "jack", {640, 510}, {150, 230}, vm2_closeup_wheelwell).rotation = -90;
        zoomInUnless(gameData.garageOnCarPower, "socket", {910, 330}, {120, 150}, vm2_closeup_garagepower);
        zoomInUnless(gameData.garageOnCarPower, "interior", {400, 360}, {320, 380}, vm2_closeup_insidecar).corners = {
            .bottomRight = {-40, 0}};
        wayBack({vm2_frontofhouse, fade, "vm2_sfx_gravel_footsteps"});

        if (gameData.garageDoorClosePending) carryOutRequest(false);
        else if (gameData.garageDoorOpenPending) carryOutRequest(true);
    }

    void openGarageDoor1() override { door.open({}); }
    void closeGarageDoor1() override { door.close({}); }

private:
    /// The door as it stood when the opener was pressed in a close-up, so that the player sees it move.
    static bool doorStood(const GameData& story) {
        if (story.garageDoorClosePending) return true;
        if (story.garageDoorOpenPending) return false;
        return story.garageDoorOpen;
    }

    /// The opener was pressed in one of the close-ups. The move is made as the room is built, and then shown.
    void carryOutRequest(bool opens) {
        gameData.garageDoorOpen = opens;
        gameData.garageDoorClosePending = false;
        gameData.garageDoorOpenPending = false;
        saveGameData();
        after(500ms, [this, opens] { opens ? openGarageDoor1() : closeGarageDoor1(); }).holdingBusy();
    }

    /// Lays everything that can change over a background, and returns the door that it hung there.
    SectionalDoor dress(Group& set) {
        overlay(set, "vm2_outsidegarage_leafblower.jpg", {848, 188}, !gameData.leafBlowerTaken);
        overlay(set, "vm2_outsidegarage_balloons.jpg", {887, 170},
                gameData.balloonsInflated && !gameData.inflatedBalloonsTaken);
        const SectionalDoor hung(*this, set, doorStood(gameData));
        overlay(set, "vm2_outsidegarage_windows.png", {455, 233}, true);
        overlay(set, "vm2_outsidegarage_light.png", {660, 173}, !isDark);
        if (gameData.carTrunkUnlocked) {
            overlay(set, "vm2_outsidegarage_trunkopen.jpg", {35, 367}, true);
            overlay(set, "vm2_outsidegarage_gascan.jpg", {30, 423}, !gameData.gasolineCanTaken);
            overlay(set, "vm2_outsidegarage_clock.jpg", {115, 467}, !gameData.alarmClockTaken);
        }
        overlay(set, fmt::format("vm2_outsidegarage_jack{}.jpg", jackStage(gameData)), {613, 473},
                !gameData.carJackTaken);
        masked(overlay(set, "vm2_outsidegarage_powermeter.jpg", {947, 444}, true),
               "vm2_outsidegarage_powermetermask.jpg");
        overlay(set, "vm2_outsidegarage_greenlight.jpg", {901, 315}, gameData.garageOnCarPower);
        masked(overlay(set, "vm2_outsidegarage_plug.jpg", {683, 447}, gameData.extensionCordPlugged),
               "vm2_outsidegarage_plugmask.jpg");
        return hung;
    }

    /// A close-up that has nothing left to give still keeps taps from what lies behind it.
    Rectangle& zoomInUnless(bool spent, std::string scriptName, Vec2 at, Vec2 size, SceneId closeUp) {
        if (spent) return ignoreTaps(std::move(scriptName), at, size);
        return zoomIn(std::move(scriptName), at, size, closeUp);
    }

    /// The car's power takes hold. A dark copy of the whole drive covers the lit one, and stutters away.
    void flickerOn() {
        Snapshot& darkness = add<Snapshot>(sceneCentre, sceneArtSize);
        Group& darkSet = darkness.content.addGroup(-sceneCentre);
        darkSet.addImage("vm2_outsidegarage_bg2.jpg", sceneCentre);
        isDark = true;
        dress(darkSet);
        isDark = false;

        Duration time = 1000ms;
        after(time, [this] { playSFX("vm2_sfx_garage_powerup"); });
        for (const double level : {0.5, 1.0, 0.2, 1.0}) {
            animate(darkness, 50ms).fadeTo(level).after(time);
            time += 100ms;
        }
        animate(darkness, 100ms).fadeTo(0).after(time).holdingBusy();
    }

    SectionalDoor door = dress(*this);
};

} // namespace

std::unique_ptr<Scene> makeOutsideGarage(Game& game) { return std::make_unique<OutsideGarage>(game); }

} // namespace vellmoor
