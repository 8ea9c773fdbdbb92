#include "scenes/common/Dusting.hpp"
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// Where the cleaning robot is: on top of the tall case at the left, on the low shelf, or on the case at the right.
enum Spot { leftCase = 1, shelf = 2, rightCase = 3 };

constexpr Vec2 onShelf{528, 322};
constexpr double leftX = 150, rightX = 800, caseTopY = 200;

/// The library, only to be reached while the power is out, so always seen by moonlight. A cleaning robot with a
/// feather duster flees along the tops of the tall cases, until dust on the low shelf between them is more than it can
/// bear.
class Library : public Room {
public:
    explicit Library(Game& game) : Room(game, "vm2_library_bg.jpg", MapLocation::library) {
        placeRobot();
        overlay("vm2_library_redlight.jpg", {568, 347}, gameData.libraryRobotOff);
        addHotspots();
        if (!gameData.libraryRobotOff) blink();
        if (isCleaning()) startCleaning();
    }

private:
    static constexpr Vec2 dusterHeld{460, 335};
    static constexpr Vec2 middle{480, 320};

    [[nodiscard]] int spot() const { return gameData.libraryRobotSpot; }
    [[nodiscard]] bool isCleaning() const {
        return spot() == shelf && !gameData.libraryRobotOff && !gameData.featherDusterTaken;
    }

    /// The robot, its duster and the mark of its surprise, as the story left them.
    void placeRobot() {
        if (spot() == leftCase || spot() == rightCase) {
            robot.position = {spot() == leftCase ? leftX : rightX, caseTopY};
            robot.scale.x = spot() == leftCase ? -1 : 1;
            body.tint = black;
        } else {
            robot.position = onShelf;
            body.hide();
        }
        eyes.show(!gameData.libraryRobotOff);
        robot.addImage("vm2_library_movingrobot_greenlight.png", {54, 18});
        duster.anchor = {0.42, 0.52};
        duster.show(spot() == shelf && !gameData.featherDusterTaken);
        if (gameData.libraryRobotOff) {
            duster.position = {443, 340};
            duster.rotation = 40;
        }
        exclamation.anchor = {0.5, 1};
        exclamation.rotation = 10;
        exclamation.setScale(0.6);
    }

    void addHotspots() {
        hotspot("leftSide", {105, 320}, {400, 726}).onTap([this] {
            if (spot() == leftCase) startle(true);
        });
        hotspot("shelf", middle, {350, 726}).onTap([this] { tapShelf(); });
        hotspot("rightSide", {855, 320}, {400, 726}).onTap([this] {
            if (spot() == rightCase) startle(false);
        });
        wayBack({vm2_backhallway});
    }

    void tapShelf() {
        if (spot() == shelf) {
            if (!gameData.featherDusterTaken) leave(vm2_closeup_robot, zoomAndFade(middle));
        } else if (!gameData.dustBunniesOnShelf) {
            leave(vm2_closeup_libraryshelf, zoomAndFade(middle));
        }
    }

    /// A tap on its side sends the robot away: over to the other case, or, with dust to be had, down to the shelf.
    void startle(bool fromLeft) {
        if (gameData.dustBunniesOnShelf) {
            remember(gameData.libraryRobotSpot, shelf);
            markHintDone(Hint::lureRobot);
            leap(fromLeft);
        } else {
            remember(gameData.libraryRobotSpot, fromLeft ? rightCase : leftCase);
            run(fromLeft ? rightX : leftX, fromLeft ? 1 : -1);
        }
    }

    /// It darts across, glimpsed in its true colours as it goes, and turns to face the room again.
    void run(double toX, double facing) {
        playSFX("vm2_sfx_robot_run");
        animate(robot, 1600ms).xTo(toX).ease(Ease::outQuad);
        animate(body, 400ms).to(body.tint, white);
        animate(body, 400ms).to(body.tint, black).after(600ms);
        animate(robot, 400ms).to(robot.scale, {facing, 1}).after(1400ms).ease(Ease::inOutQuad).holdingBusy();
    }

    void leap(bool fromLeft) {
        playSFX(fromLeft ? "vm2_sfx_robot_land_left" : "vm2_sfx_robot_land_right");
        animate(body, 400ms).to(body.tint, white);
        hud.lowerInventory();
        if (fromLeft) animate(robot, 400ms).to(robot.scale, {1, 1}).after(1000ms).ease(Ease::inOutQuad);
        animate(robot, 1400ms).xTo(onShelf.x).ease(Ease::outQuad).holdingBusy().then([this] { startAtTheDust(); });
    }

    /// Over the shelf it sees the dust, and jumps.
    void startAtTheDust() {
        animate(robot, 100ms).yTo(caseTopY - 10).after(200ms);
        animate(robot, 1000ms).yTo(caseTopY).after(300ms).ease(Ease::outElastic);
        animate(exclamation, 200ms).fadeTo(1).after(200ms);
        animate(exclamation, 400ms).fadeTo(0).after(1200ms);
        animate(exclamation, 1000ms).scaleTo(1).after(200ms).ease(Ease::outElastic).holdingBusy().then([this] {
            landOnShelf();
        });
    }

    void landOnShelf() {
        animate(robot, 1000ms).yTo(onShelf.y).ease(Ease::outBounce);
        animate(robotOnShelf, 400ms).fadeTo(1).after(600ms);
        animate(duster, 200ms).fadeTo(1).after(800ms).then([this] { flick(); });
        after(1000ms, [this] { loopWhileAlive("vm2_sfx_robot_clean", 0.2); });
        animate(body, 200ms).fadeTo(0).after(1200ms);
        animate(bunnies, 400ms).fadeTo(0).after(1400ms).holdingBusy();
    }

    void startCleaning() {
        flick();
        loopWhileAlive("vm2_sfx_robot_clean", 0.2);
    }

    void flick() { flickDuster(whileAlive, engine.random, duster, {0, 30}, {-10, 0}); }

    /// Its eyes wink out now and then, wherever it is, for as long as it runs.
    void blink() {
        whileAlive.after(std::chrono::milliseconds(engine.random.between(500, 2000)), [this] {
            playSFX("vm2_sfx_robot_blink", 0.2);
            whileAlive.animate(eyes, 100ms).fadeTo(0).then([this] {
                whileAlive.animate(eyes, 100ms).fadeTo(1).then([this] { blink(); });
            });
        });
    }

    Image& robotOnShelf = overlay("vm2_library_robotshelf.jpg", {540, 334}, spot() == shelf);
    Image& bunnies = overlay("vm2_library_bunnies.jpg", {480, 382}, gameData.dustBunniesOnShelf&& spot() != shelf);
    Group& robot = addGroup();
    Image& body = robot.addImage("vm2_library_movingrobot.jpg");
    Image& eyes = robot.addImage("vm2_library_movingrobot_eyes.png", {27, -55});
    Image& duster = overlay("vm2_library_duster.png", dusterHeld);
    Image& exclamation = overlay("vm2_library_exclamationpoint.png", {630, 160});
};

} // namespace

std::unique_ptr<Scene> makeLibrary(Game& game) { return std::make_unique<Library>(game); }

} // namespace vellmoor
