/*
 * Runs a robot that repeats its idle motion until it is switched off, then drops into a resting
 * pose and gives up its duster. The saved flag gameData.libraryRobotOff picks the state on entry
 * and on each tap. The idle motion is driven through whileAlive and the fall through the scene's
 * own animate, so cancelling the first leaves the second alone.
 */
#include "scenes/common/Dusting.hpp"
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

constexpr double eyesOpenTop = 20, eyesOpenBottom = 115, eyesShutTop = 56, eyesShutBottom = 85;

/// The cleaning robot on the library shelf, dusting away. One tap on its switch and it slumps asleep; then its feather
/// duster can be taken.
class CleaningRobot : public CloseUp {
public:
    explicit CleaningRobot(Game& game) : CloseUp(game, "vm2_closeup_robot_bg.jpg") {
        arm.anchor = {1, 0.5};
        duster.anchor = {0.76, 0.27};
        duster.show(!gameData.featherDusterTaken);
        if (gameData.libraryRobotOff) slumped();
        // The visor's rim and its shade, over the shutters.
        addImage("vm2_closeup_robot_eyeshadow.png", visor);
        everywhere("robot").onTap([this] { tap(); });
        if (!gameData.libraryRobotOff) keepCleaning();
    }

private:
    static constexpr Vec2 visor{664, 67};
    // fallAsleep() ends in this pose and slumped() starts a later visit in it, so both must share
    // these numbers.
    static constexpr Vec2 armSlumped{-60, 200};
    static constexpr double armSlumpedAngle = -20;
    static constexpr Vec2 dusterDropped{310, 280};
    static constexpr double dusterDroppedAngle = 55;

    void tap() {
        if (!gameData.libraryRobotOff) switchOff();
        else if (takeItem(gameData.featherDusterTaken, invFeatherDuster, Text::featherDusterTaken)) {
            markHintDone(Hint::takeFeatherDuster);
            duster.hide();
        }
    }

    /// Blinking, swaying and dusting, each on its own, until the robot is switched off.
    void keepCleaning() {
        blink();
        sway();
        flickDuster(whileAlive, engine.random, duster, {0, 20}, {-60, 0});
        loopWhileAlive("vm2_sfx_robot_clean");
    }

    // One round waits 500 to 2000 ms, shuts the lids in 500, and starts opening them 600 ms after
    // the shutting began; the end of the opening starts the next round. With a wait of 500 ms, a
    // round lasts 1600.
    void blink() {
        whileAlive.after(std::chrono::milliseconds(engine.random.between(500, 2000)), [this] {
            playSFX("vm2_sfx_robot_blink2");
            moveLids(eyesShutTop, eyesShutBottom, 500ms, Ease::inQuad);
            whileAlive.after(600ms, [this] {
                moveLids(eyesOpenTop, eyesOpenBottom, 500ms, Ease::outQuad).then([this] { blink(); });
            });
        });
    }

    Animation moveLids(double top, double bottom, Duration time, Ease ease) {
        whileAlive.animate(bottomLid, time).yTo(bottom).ease(ease);
        return whileAlive.animate(topLid, time).yTo(top).ease(ease);
    }

    void sway() {
        // Each swing ends by starting another to a new x between -50 and 0, so it goes on until
        // whileAlive is cancelled.
        whileAlive.animate(armGroup, 300ms).xTo(engine.random.between(-50, 0)).ease(Ease::inOutQuad).then([this] {
            sway();
        });
    }

    void switchOff() {
        remember(gameData.libraryRobotOff);
        redLight.show();
        playSFX("vm2_sfx_robot_off");
        stopLoopingSFX("vm2_sfx_robot_clean");
        after(500ms, [this] {
            // This must come before the fall: blink() and sway() restart themselves and would keep
            // pulling at the same lids and arm group.
            whileAlive.cancelAll();
            fallAsleep();
        }).holdingBusy();
    }

    void fallAsleep() {
        animate(topLid, 1000ms).yTo(eyesShutTop).ease(Ease::inOutQuad);
        animate(bottomLid, 1000ms).yTo(eyesShutBottom).ease(Ease::inOutQuad);
        animate(duster, 2500ms).moveTo(dusterDropped).rotateTo(dusterDroppedAngle).ease(Ease::outElastic);
        // This lasts as long as the duster's drop and outlasts the lids, so holding busy here
        // covers the whole fall.
        animate(armGroup, 2500ms).moveTo(armSlumped).rotateTo(armSlumpedAngle).ease(Ease::outBounce).holdingBusy();
    }

    void slumped() {
        armGroup.position = armSlumped;
        armGroup.rotation = armSlumpedAngle;
        duster.position = dusterDropped;
        duster.rotation = dusterDroppedAngle;
        topLid.position.y = eyesShutTop;
        bottomLid.position.y = eyesShutBottom;
    }

    // The arm, duster and finger are its children and move with it; the duster's own positions are
    // measured inside this group.
    Group& armGroup = maskedGroup("vm2_closeup_robot_armgroupmask.jpg").addGroup();
    Image& arm = armGroup.addImage("vm2_closeup_robot_arm.png", {680, 394});
    Image& duster = armGroup.addImage("vm2_closeup_robot_duster.png", {300, 290});
    Image& finger = armGroup.addImage("vm2_closeup_robot_finger.png", {306, 305});
    Image& redLight = overlay("vm2_closeup_robot_redlight.jpg", {720, 385}, gameData.libraryRobotOff);
    Group& eyeGroup = maskedGroup("vm2_closeup_robot_eyegroupmask.jpg");
    Image& topLid = eyeGroup.addImage("vm2_closeup_robot_toplid.jpg", {664, eyesOpenTop});
    Image& bottomLid = eyeGroup.addImage("vm2_closeup_robot_bottomlid.jpg", {664, eyesOpenBottom});
};

} // namespace

std::unique_ptr<Scene> makeCleaningRobot(Game& game) { return std::make_unique<CleaningRobot>(game); }

} // namespace vellmoor
