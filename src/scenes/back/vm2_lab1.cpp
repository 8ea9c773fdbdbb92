/*
 * Saved flags decide what stands in the workshop and which hotspots exist, so the room is rebuilt
 * to match the story on each visit. Handing over an item saves its flag and leaves for a talk
 * scene; the next visit then shows the result. The blender leads to the chair rolling aside, the
 * alarm clock to the dark house, and the fitted fuse to an open inner door and a new story phase
 * on the way out.
 */
#include "scenes/back/BackSounds.hpp"
#include "scenes/back/WeldingGrandpa.hpp"
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// Grandpa's workshop. He wants a blender, then an alarm clock, which blows the fuse; with a new one he moves on
/// through the inner door.
class Lab1 : public Room {
public:
    explicit Lab1(Game& game) : Room(game, "vm2_lab1_bg{}.jpg", MapLocation::lab1) {
        if (!awaitsFuse()) hear(labHum, 0.3);
        overlay("vm2_lab1_acid.jpg", {91, 449}, !gameData.sulfuricAcidTaken);
        overlay("vm2_lab1_grandpa_position3.jpg", {135, 463}, awaitsFuse());
        overlay("vm2_lab1_taperecorder.jpg", {528, 266}, !gameData.tapeRecorderTaken);
        overlay("vm2_lab1_blender.jpg", {687, 212}, gameData.blenderGivenToGrandpa);
        overlay("vm2_lab1_clock.jpg", {921, 281}, gameData.alarmClockGivenToGrandpa);
        overlay("vm2_lab1_dooropen.jpg", {46, 221}, gameData.newFuseFitted);
        addHotspots();
        // Runs after addHotspots, which reads grandpaChairMoved before seatGrandpa claims it. The
        // clock hotspot is therefore absent on the visit where the chair rolls, and appears on the
        // next.
        if (!gameData.alarmClockGivenToGrandpa) seatGrandpa();
    }

private:
    static constexpr Vec2 doorSpot{140, 218};
    static constexpr Vec2 firstSeat{553, 359};
    static constexpr Vec2 secondSeat{780, 419};
    static constexpr double secondSeatScale = 1.1;

    [[nodiscard]] bool awaitsFuse() const { return labAwaitsFuse(gameData); }

    void addHotspots() {
        hotspot("innerDoor", doorSpot, {200, 420}).onTap([this] { tapInnerDoor(); });
        if (awaitsFuse() && !housePowered()) describe("grandpa", {140, 420}, {410, 450}, Text::grandpaWantsFuse);
        // The shelf's touch area sits 50 lower once the acid is gone: y is 499 instead of 449.
        if (!gameData.libraryRobotOff)
            zoomIn("acidShelf", {50, gameData.sulfuricAcidTaken ? 499 : 449}, {270, 170}, vm2_closeup_acid);
        describe("apparatus", {850, 90}, {600, 400}, Text::labApparatus).corners.bottomRight.y = 110;
        if (!gameData.tapeRecorderTaken) zoomIn("tapeRecorder", {528, 266}, {150, 100}, vm2_closeup_taperecorder);

        // Until he has his blender he sits in front of the tape recorder, and takes the taps meant for it.
        if (!gameData.blenderGivenToGrandpa)
            hotspot("grandpa", {550, 340}, {300, 450}).onTap([this] {
                useItem(invBlender, Text::grandpaWantsBlender, [this] { giveBlender(); });
            });
        if (gameData.grandpaChairMoved && !gameData.alarmClockGivenToGrandpa)
            hotspot("grandpa", {780, 420}, {300, 450}).onTap([this] {
                useItem(invAlarmClock, Text::grandpaWantsClock, [this] { giveAlarmClock(); });
            });
        wayBack([this] { goOutside(); });
        // Added last so that it lies over the hotspots above and the first tap starts the talk,
        // wherever it lands.
        if (!gameData.grandpaFirstTalkSeen)
            everywhere("firstTalk").onTap([this] {
                remember(gameData.grandpaFirstTalkSeen);
                talk(vm2_closeup_grandpa1);
            });
    }

    void seatGrandpa() {
        // The seat is read before firstTime claims the flag below. On the visit after the blender
        // he thus starts in the first seat and rolls; on later ones he is already in the second,
        // at scale 1.1.
        auto& grandpa = add<WeldingGrandpa>(gameData.grandpaChairMoved ? secondSeat : firstSeat, *this);
        if (gameData.grandpaChairMoved) grandpa.setScale(secondSeatScale);
        if (gameData.blenderGivenToGrandpa && firstTime(gameData.grandpaChairMoved))
            after(1000ms, [this, &grandpa] { rollChair(grandpa); }).holdingBusy();
    }

    void rollChair(WeldingGrandpa& grandpa) {
        playSFX("vm2_sfx_grandpa_chair");
        grandpa.lowerWelder();
        // A short push backwards, 10 to the left and 3 up, before the long roll. The second
        // animation waits out these 400 ms, so the talk begins after 1900 ms.
        animate(grandpa, 400ms).moveTo({543, 356}).ease(Ease::inOutQuad);
        animate(grandpa, 1500ms)
            .moveTo(secondSeat)
            .scaleTo(secondSeatScale)
            .after(400ms)
            .ease(Ease::outQuad)
            .holdingBusy()
            .then([this] { talk(vm2_closeup_grandpa2); });
    }

    void giveBlender() {
        useUp(invBlender, Hint::giveBlender, gameData.blenderGivenToGrandpa);
        talk(vm2_closeup_grandpa5);
    }

    void giveAlarmClock() {
        useUp(invAlarmClock, Hint::giveAlarmClock, gameData.alarmClockGivenToGrandpa);
        // Power and story phase are saved before the talk scene opens, so the room is already dark
        // when the player comes back.
        remember(gameData.housePowerPhase, houseDark);
        beginStoryPhase(StoryPhase::lightsOut);
        talk(vm2_closeup_grandpa6);
    }

    void talk(SceneId scene) {
        hud.changeHUDfromGameToMenu();
        leave(scene);
    }

    void tapInnerDoor() {
        if (gameData.newFuseFitted) leave(vm2_lab2);
        else leave(vm2_closeup_lab1door, zoomAndFade(doorSpot));
    }

    void goOutside() {
        fadeInBGMusic();
        // Testing for lightsOut makes this a single step: beginning fuseFitted ends the condition,
        // and later exits leave music and phase alone.
        if (gameData.newFuseFitted && storyPhase() == StoryPhase::lightsOut) {
            playMusic({2, 3, 1});
            beginStoryPhase(StoryPhase::fuseFitted);
        }
        leave(vm2_outsidelab);
    }
};

} // namespace

std::unique_ptr<Scene> makeLab1(Game& game) { return std::make_unique<Lab1>(game); }

} // namespace vellmoor
