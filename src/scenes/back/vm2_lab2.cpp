/*
 * Whether the attic's laser is on decides what the time machine does: it leads into the vortex or
 * answers with a text. Talks not yet heard lie over the whole scene as hotspots, so they come
 * before the machine and the way back. Hearing one saves its flag and leaves for the talk, and the
 * next visit is built without it.
 */
#include "engine/Sprite.hpp"
#include "scenes/back/BackSounds.hpp"
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The inner laboratory, where the time machine waits for the attic's laser.
class Lab2 : public Room {
public:
    explicit Lab2(Game& game) : Room(game, "vm2_lab2_bg1.jpg", MapLocation::lab2) {
        hear(labTwoHum);
        auto& lights = add<Sprite>({453, 57}, Sheet{"vm2_imagesheet_littlelights.jpg", {1022, 198}});
        lights.play({Sequence::range(1, 4), 1200ms});
        atCleanUp([&lights] { lights.pause(); });
        overlay("vm2_lab2_tweezers.jpg", {878, 361}, !gameData.tweezersTaken);
        addImage("vm2_lab2_grandpa.jpg", {268, 107}).setMask("vm2_lab2_grandpamask.jpg");
        // Read once for the visit and captured by value below, so picture, machine and Grandpa's
        // words agree with each other.
        const bool isReady = gameData.atticLaserBeamOn;
        overlay("vm2_lab2_laseron.jpg", {703, 462}, isReady);

        if (!gameData.tweezersTaken) zoomIn("tweezers", {860, 400}, {200, 250}, vm2_closeup_tweezers);
        hotspot("timeMachine", {530, 320}, {450, 700}).onTap([this, isReady] {
            if (isReady) enterVortex();
            else popText(Text::timeMachineNotReady);
        });
        exit("wayBack", {480, 610}, {1136, 140}, {vm2_lab1});
        describe("grandpa", {265, 120}, {150, 200}, isReady ? Text::grandpaMachineReady : Text::grandpaNeedsLaser);
        // These calls stay last, since a full-scene hotspot must lie over the ones added before
        // it.
        talkOnce("firstTalk", gameData.grandpaLab2TalkSeen);
        if (isReady) talkOnce("laserTalk", gameData.grandpaLaserTalkSeen);
    }

private:
    /// While Grandpa has something new to say, a tap anywhere hears it.
    void talkOnce(std::string scriptName, bool& heard) {
        if (heard) return;
        // Captures the saved flag itself by reference, not a copy, so remember changes the game
        // data long after the constructor has returned.
        hotspot(std::move(scriptName), sceneCentre, {1136, 726}).onTap([this, &heard] {
            remember(heard);
            hud.changeHUDfromGameToMenu();
            leave(vm2_closeup_grandpa4, zoomAndFade(sceneCentre));
        });
    }

    void enterVortex() {
        markHintDone(Hint::enterTimeMachine);
        // The HUD changes to its menu form before leaving, as it does ahead of the talk scenes.
        hud.changeHUDfromGameToMenu();
        leave(vm2_timevortex, noEffect);
    }
};

} // namespace

std::unique_ptr<Scene> makeLab2(Game& game) { return std::make_unique<Lab2>(game); }

} // namespace vellmoor
