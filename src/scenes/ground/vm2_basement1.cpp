#include "scenes/common/HidingRobot.hpp"
#include "scenes/common/Place.hpp"

#include <optional>

namespace vellmoor {
namespace {

/// The cellar under the living room, down the steps behind the fireplace. An old barrel, a cobweb in the corner over
/// the dumbwaiter's hatch, and the doorway to the inner cellar, where one of the little robots peeks out until the
/// power is cut for Grandpa's machine. Once the laser starter runs, its beam crosses the room and hums.
class Basement1 : public Room {
public:
    explicit Basement1(Game& game) : Room(game, "vm2_basement1_bg{}.jpg", MapLocation::basement1) {
        if (gameData.laserStarterPowered) loopWhileAlive("vm2_sfx_laser");

        addOverlays();
        if (robotHides()) addRobot();
        addHotspots();
    }

private:
    static constexpr Vec2 cobweb{750, 70};
    static constexpr Vec2 barrel{620, 320};
    static constexpr Vec2 dumbwaiter{860, 240};

    /// The robot hides here until it is found, or until the power is cut, when it goes for good.
    [[nodiscard]] bool robotHides() const {
        return !gameData.alarmClockGivenToGrandpa && !gameData.basementHidingRobotFound;
    }

    void addOverlays() {
        overlay("vm2_basement1_slide.jpg", {749, 92}, !gameData.cobwebSlideTaken);
        overlay(housePowered() ? "vm2_basement1_bunghole1.jpg" : "vm2_basement1_bunghole2.jpg", {630, 317},
                gameData.barrelDrilled);
        // The car comes down with the kitchen's dishes still in it; in the dark the hatch shows nothing.
        overlay("vm2_basement1_dishes.jpg", {855, 245}, housePowered() && gameData.dumbwaiterUnjammed);
        // The beam is drawn once the inner cellar has shown it coming on.
        overlay("vm2_basement1_laserbeam.jpg", {459, 227},
                gameData.laserStarterPowered && gameData.basementLaserBeamShown);
    }

    /// It leans out from behind the doorway's jamb, and shows only within the opening.
    void addRobot() {
        Group& doorway = maskedGroup("vm2_basement1_robotgroupmask.jpg");
        robot.emplace(*this, doorway, Vec2{38, 300}, gameData.basementHidingRobotFound);
        robot->group.rotation = 45;
    }

    void addHotspots() {
        hotspot("doorway", {50, 280}, {200, 500}).onTap([this] {
            if (robot && !gameData.basementHidingRobotFound) return robot->find([this] { return runAway(); });
            go({vm2_basement2, slideLeft});
        });
        exit("steps", {310, 250}, {320, 500}, {vm2_livingroom, fade, "vm2_sfx_fireplace_steps"});
        hotspot("cobweb", cobweb, {200, 150}).onTap([this] {
            if (!gameData.cobwebSlideTaken) leave(vm2_closeup_cobweb, zoomAndFade(cobweb));
        });
        hotspot("barrel", barrel, {200, 250}).onTap([this] {
            if (!gameData.jugglingSealSolved) leave(vm2_closeup_barrel, zoomAndFade(barrel));
        });
        hotspot("dumbwaiter", dumbwaiter, {200, 150}).onTap([this] {
            if (!gameData.dumbwaiterUnjammed) leave(vm2_closeup_dumbwaiter_basement, zoomAndFade(dumbwaiter));
            else popText(gameData.laserStarterPowered ? Text::dumbwaiterBeam : Text::dumbwaiterDishes);
        });
    }

    /// A nudge forward, then it darts back through the doorway into the inner cellar.
    Animation runAway() {
        animate(robot->group, 100ms).xTo(48);
        return animate(robot->group, 450ms).xTo(-100).after(100ms);
    }

    std::optional<HidingRobot> robot;
};

} // namespace

std::unique_ptr<Scene> makeBasement1(Game& game) { return std::make_unique<Basement1>(game); }

} // namespace vellmoor
