/*
 * Shows the road with art chosen from the story's flags, and runs the car's arrival once per game.
 * That arrival is a chain: the constructor waits a second, sweepHeadlights() shakes and swings the
 * beam, and the end of its fade calls beginPlay(), which brings up the game HUD and the music.
 */
#include "scenes/common/Effects.hpp"
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The road, the gate and the house on its hill. A new game begins here, as the player's car draws up.
class FrontYard1 : public Room {
public:
    explicit FrontYard1(Game& game) : Room(game, "vm2_frontyard1_bg{}.jpg", MapLocation::frontYard1) {
        hear(crickets, 0.7);
        Image& lampOut = overlay("vm2_frontyard1_lightflicker.jpg", {242, 219});
        // Once the package has come, neither mailbox overlay is shown. Before that, mailerPosted
        // keeps the raised flag and the open door from showing together.
        const bool awaitsMail = !gameData.doorbellPackageDelivered;
        overlay("vm2_frontyard1_dooropen.jpg", {605, 179},
                housePowered() && gameData.frontDoorStonePlaced && gameData.frontDoorOpened);
        overlay("vm2_frontyard1_mailboxflagup.jpg", {867, 366}, awaitsMail && gameData.mailerPosted);
        overlay("vm2_frontyard1_mailboxopen.jpg", {867, 366},
                awaitsMail && gameData.mailboxOpened && !gameData.mailerPosted);
        overlay("vm2_frontyard1_laser.jpg", {470, 38}, gameData.atticLaserBeamOn);
        addClouds(*this, {.mask = "vm2_frontyard1_cloudmask.jpg"});

        describe("sign", {95, 240}, {420, 600}, Text::condemnedSign);
        exit("path", {680, 100}, {750, 750}, {vm2_frontyard2, fade, "vm2_sfx_stone_footsteps"});
        hotspot("mailbox", mailbox, {150, 300}).onTap([this] {
            if (gameData.mailerPosted) popText(Text::mailboxDone);
            else leave(vm2_closeup_mailbox, zoomAndFade(mailbox));
        });

        if (housePowered()) {
            whileAlive.after(1000ms, [this, &lampOut] { flicker(*this, lampOut); });
            loopWhileAlive("vm2_sfx_bulb_buzz");
        }
        if (firstTime(gameData.introCarArrivalShown)) after(1000ms, [this] { sweepHeadlights(); }).holdingBusy();
    }

private:
    static constexpr Vec2 mailbox{860, 420};

    void sweepHeadlights() {
        playSFX("vm2_sfx_car_arrive");
        Group& car = addGroup();
        const Timer engineRunning = shake(*this, car, 0.6);

        // As part of the shaken group, the beam trembles until its 3500 ms sweep ends; the
        // callback there holds its own copy of the timer to stop the shaking.
        Image& headlights = overlay(car, "vm2_frontyard1_headlights.jpg", {880, 1200});
        headlights.blend = Blend::add;
        headlights.rotation = -90;
        animate(headlights, 3500ms)
            .fadeTo(0.8)
            .rotateTo(0)
            .moveTo({380, 438})
            .ease(Ease::inOutQuad)
            .then([engineRunning] { engineRunning.cancel(); });
        // Begins 600 ms after the sweep has ended and takes 200 ms, so play begins 4300 ms into
        // the sequence, and the busy state is held until then.
        animate(headlights, 200ms).fadeTo(0).after(4100ms).holdingBusy().then([this] { beginPlay(); });
    }

    void beginPlay() {
        hud.changeHUDtoGame();
        fadeInBGMusic();
        playMusic({3, 2, 1});
    }
};

} // namespace

std::unique_ptr<Scene> makeFrontYard1(Game& game) { return std::make_unique<FrontYard1>(game); }

} // namespace vellmoor
