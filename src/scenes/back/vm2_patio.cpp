/*
 * Builds the terrace from the story flags and runs the statue's two swings. Without the ball, a
 * tap swings the empty arm, flips the mat, then brings both back. Placing the ball swaps the empty
 * arm for the loaded one, and the next tap bowls for good. The two arms share a place and an
 * anchor, so the swap doesn't shift the statue's shoulder.
 */
#include "scenes/back/BackSounds.hpp"
#include "scenes/back/TrickMat.hpp"
#include "scenes/back/Water.hpp"

namespace vellmoor {
namespace {

/// The terrace behind the house. The bowler statue's swing flips the mat, but only a loaded hand keeps it flipped.
class Patio : public Room {
public:
    explicit Patio(Game& game) : Room(game, "vm2_patio_bg{}.jpg", MapLocation::patio) {
        hear(crickets, 0.5);
        hear(frogs, 0.2);
        overlay("vm2_patio_laser.jpg", {385, 40}, gameData.atticLaserBeamOn);
        emptyArm.anchor = loadedArm.anchor = {0.89, 0.184};
        // Bowling needs the ball, so the loaded arm is the one on show here. It is put straight
        // where swing would leave it.
        if (gameData.bowlerStatueBowled) {
            loadedArm.rotation = swungAngle;
            loadedArm.position.y = swungY;
        }

        exit("bridge", {315, 200}, {450, 400}, {vm2_bridge});
        hotspot("statue", {150, 330}, {280, 450}).onTap([this] { tapStatue(); });
        Rectangle& door = hotspot("door", {875, 190}, {400, 500});
        // Y grows downwards, so this pulls one corner of the door's tap area 80 lower and leaves
        // the other three.
        door.corners.bottomRight = {0, 80};
        door.onTap([this] { tryDoor(); });
        if (!gameData.oldCoin1Taken) {
            hotspot("mat", matCentre, {400, 100}).onTap([this] {
                // The flag is read at the tap, not when the hotspot is made, so the same hotspot
                // leads to the other close-up as soon as the statue has bowled.
                leave(gameData.bowlerStatueBowled ? vm2_closeup_mat2 : vm2_closeup_mat1, zoomAndFade(matCentre));
            });
        }
        if (gameData.handkerchiefRopeTied) {
            hotspot("rope", {590, 150}, {100, 500}).onTap([this] {
                go({vm2_outsidewindow, slideUp, "vm2_sfx_climb_handkerchief"});
            });
        }
        hotspot("downspout", {690, 150}, {100, 500}).onTap([this] {
            if (!gameData.downspoutRepaired) popText(Text::downspoutDripping);
        });
        wayBack({vm2_frontyard2});

        leak.show(!gameData.downspoutRepaired);
        if (leak.isShown()) {
            flow(*this, leak, 10, 900ms);
            loopWhileAlive("vm2_sfx_downspout_dripping", 0.2);
        }
    }

private:
    static constexpr Vec2 matCentre{720, 480};
    static constexpr Vec2 shoulder{191, 146};
    static constexpr double swungAngle = -120;
    static constexpr double swungY = 156;

    void tryDoor() {
        if (gameData.patioDoorOpened) return leave(vm2_livingroom);
        playSFX("vm2_sfx_locked_door");
        popText(Text::lockedFromInside);
    }

    void tapStatue() {
        if (gameData.bowlerStatueBowled) return;
        if (gameData.bowlerStatueHasBall) return bowl();
        useItem(
            invBowlingBall, [this] { swingEmptyHanded(); }, [this] { placeBall(); });
    }

    void placeBall() {
        useUp(invBowlingBall, gameData.bowlerStatueHasBall);

        playSFX("vm2_sfx_place_bowling_ball");
        emptyArm.hide();
        loadedArm.show();
        popText(Text::bowlingBallPlaced);
    }

    void bowl() {
        markHintDone(Hint::bowlWithStatue);
        // Set before the swing, so that tapStatue turns away further taps from here on.
        remember(gameData.bowlerStatueBowled);

        playSFX("vm2_sfx_sculpture_with_ball");
        swing(loadedArm).then([this] { mat.flip(); });
    }

    void swingEmptyHanded() {
        playSFX("vm2_sfx_bowler_without_ball");
        // The mat's return hangs on the end of its flip, so springBack can't start while the mat
        // is still going over.
        swing(emptyArm).then([this] { mat.flip([this] { springBack(); }); });
    }

    // Winds back to 10 degrees, then from 420 ms swings to -120 while dropping from y 146 to 156.
    // The second animation is the one returned, so what a caller chains to it follows the whole
    // swing, at 820 ms.
    Animation swing(Image& arm) {
        animate(arm, 400ms).rotateTo(10).ease(Ease::outQuad);
        return animate(arm, 400ms).rotateTo(swungAngle).yTo(swungY).after(420ms).ease(Ease::outQuad).holdingBusy();
    }

    void springBack() {
        animate(emptyArm, 1000ms).yTo(shoulder.y).ease(Ease::outBounce);
        animate(emptyArm, 400ms).rotateTo(-130).ease(Ease::outQuad);
        // Takes over when the overswing to -130 ends at 400 ms, and comes to rest at 1000 ms
        // together with the drop in y.
        animate(emptyArm, 600ms).rotateTo(0).after(400ms).ease(Ease::outBounce);
        after(100ms, [this] { mat.fallBack(); }).holdingBusy();
    }

    Image& labDoor = overlay("vm2_patio_littledooropen.jpg", {344, 139}, housePowered() && gameData.labDoorUnlocked);
    Image& openDoor = overlay(housePowered() ? "vm2_patio_dooropen1.jpg" : "vm2_patio_dooropen2.jpg", {829, 309},
                              gameData.patioDoorOpened);
    Image& rope = overlay("vm2_patio_handkerchief.jpg", {595, 178}, housePowered() && gameData.handkerchiefRopeTied);
    Image& emptyArm = overlay("vm2_patio_arm1.png", shoulder, !gameData.bowlerStatueHasBall);
    Image& loadedArm = overlay("vm2_patio_arm2.png", shoulder, gameData.bowlerStatueHasBall);
    Sprite& leak = add<Sprite>({694, 184}, Sheet{"vm2_imagesheet_patiowater.jpg", {78, 452}});
    TrickMat mat{*this};
};

} // namespace

std::unique_ptr<Scene> makePatio(Game& game) { return std::make_unique<Patio>(game); }

} // namespace vellmoor
