/*
 * Saved progress sets the look of the path: ladder, lamps, bulldozer, beam and door. The lamps
 * flicker in rounds that schedule themselves for as long as the scene lives. Two events are
 * guarded by firstTime: the unlocked door sliding open, and the laser beam arriving, which sends
 * the player back to the attic. A tap on the door goes to the fingerprint scanner until the lab is
 * unlocked, then inside.
 */
#include "scenes/back/BackSounds.hpp"
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The path past Grandpa's lab, between the bridge and the big tree.
class OutsideLab : public Room {
public:
    explicit OutsideLab(Game& game) : Room(game, "vm2_outsidelab_bg.jpg", MapLocation::outsideLab) {
        hear(crickets, 0.4);
        hear(frogs, 0.2);
        hear(sfxAmbientBirds, 0.4, 4000ms, 6000ms);
        if (housePowered()) hear(labHum);
        doorFrame.setMask("vm2_outsidelab_mask.jpg", sceneCentre);
        overlay("vm2_outsidelab_ladder.jpg", {872, 274}, gameData.woodenWheelLockSolved);
        overlay("vm2_outsidelab_treehouselights.jpg", {851, 188}, gameData.generatorRunning);
        lamps = {&overlay("vm2_outsidelab_light1.jpg", {49, 369}, housePowered()),
                 &overlay("vm2_outsidelab_light2.jpg", {443, 355}, housePowered()),
                 &overlay("vm2_outsidelab_light3.jpg", {543, 149}, housePowered())};
        overlay("vm2_outsidelab_bulldozer.png", {946, 299}, storyPhase() >= StoryPhase::lightsOut);

        if (!gameData.labDoorUnlocked) describe("lab", {350, 250}, {700, 530}, Text::labFront);
        hotspot("door", doorSpot, {200, 250}).onTap([this] { tapDoor(); });
        exit("tree", {875, 250}, {350, 500}, {vm2_baseoftree});
        hotspot("receiver", {200, 130}, {180, 220}).onTap([this] {
            if (!gameData.atticLaserBeamOn) popText(Text::labReceiver);
        });
        wayBack({vm2_bridge});

        if (gameData.generatorRunning && gameData.generatorStartupShown) loopWhileAlive("vm2_sfx_generator", 0.2);
        if (housePowered()) flickerLamps();
        // The door picture was set up before this body ran, while labDoorSlidOpen was still false,
        // so the closed door is there to slide. On later visits it starts hidden.
        if (gameData.labDoorUnlocked && firstTime(gameData.labDoorSlidOpen)) slideDoorOpen();
        if (gameData.atticLaserBeamOn && firstTime(gameData.labLaserShotShown))
            after(1000ms, [this] { showBeamArriving(); }).holdingBusy();
    }

private:
    static constexpr Vec2 doorSpot{600, 380};

    [[nodiscard]] bool isOpen() const { return gameData.labDoorUnlocked && gameData.labDoorSlidOpen; }

    void tapDoor() {
        if (!gameData.labDoorUnlocked) return leave(vm2_closeup_fingerprintscanner, zoomAndFade(doorSpot));
        // The lab's own way out fades the music in again.
        fadeOutBGMusic(0.5);
        leave(vm2_lab1);
    }

    /// The lamps sag together as Grandpa's machines draw on them, and recover with a jolt.
    void flickerLamps() {
        // Drawn once per round and shared by all lamps, which keeps them in step. They sink to
        // between 0.6 and 0.8 and recover to between 0.8 and 1.
        const double low = engine.random.between(60, 80) / 100.0;
        const double high = engine.random.between(80, 100) / 100.0;
        const Duration sagTime = engine.random.between(200, 1000) * 1ms;
        const auto sag = [&](Image& lamp) {
            whileAlive.animate(lamp, 800ms).fadeTo(low);
            whileAlive.animate(lamp, 50ms).fadeTo(high).after(sagTime);
        };
        for (Image* lamp : lamps) sag(*lamp);
        // Asked anew in every round, so the doorway joins the flicker in the round after the door
        // is recorded as open.
        if (isOpen()) sag(litDoorway);
        // A round lasts its sag plus the 50 ms jolt. With a sag of 300 ms the next one starts at
        // 350 ms, with new values.
        whileAlive.after(sagTime + 50ms, [this] { flickerLamps(); });
    }

    void slideDoorOpen() {
        // The door first shifts by 2 and 4 to come free, then slides left from 1500 to 3500 ms,
        // and the scene stays busy until it stops.
        animate(door, 500ms).moveTo({617, 386}).after(1000ms);
        animate(door, 2000ms).xTo(400).after(1500ms).ease(Ease::inOutQuad).holdingBusy();
    }

    /// A cutaway from the attic, where the laser has just been switched on.
    void showBeamArriving() {
        // The beam is already showing; it drops out by 100 ms and is back in full at 350 ms, well
        // before the scene changes at 1500 ms.
        animate(beam, 50ms).fadeTo(0).after(50ms);
        animate(beam, 200ms).fadeTo(1).after(150ms);
        after(1500ms, [this] { leave(vm2_attic1); }).holdingBusy();
    }

    Image& beam = overlay("vm2_outsidelab_laser.jpg", {259, 38}, gameData.atticLaserBeamOn);
    Image& litDoorway = overlay("vm2_outsidelab_light4.jpg", {619, 392}, housePowered() && isOpen());
    Group& doorFrame = addGroup();
    // It belongs to the masked doorFrame group, so the mask keeps its place while the door moves
    // behind it.
    Image& door = overlay(doorFrame, "vm2_outsidelab_door.png", {619, 390}, !isOpen());
    std::array<Image*, 3> lamps{};
};

} // namespace

std::unique_ptr<Scene> makeOutsideLab(Game& game) { return std::make_unique<OutsideLab>(game); }

} // namespace vellmoor
