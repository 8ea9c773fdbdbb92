#include "engine/Sprite.hpp"
#include "scenes/common/AirRegister.hpp"
#include "scenes/common/HidingRobot.hpp"
#include "scenes/common/Place.hpp"

#include <optional>

namespace vellmoor {
namespace {

/// The front hall, the hub of the ground floor. The stairs climb to the landing, doorways open on the living room,
/// the dining room and the back hallway, and the air register blows when the basement sends the air this way. After
/// the power cut, the last of the little robots hides here.
class Foyer : public Room {
public:
    explicit Foyer(Game& game) : Room(game, "vm2_foyer_bg{}.jpg", MapLocation::foyer) {
        // A rubbing saved just before the game was killed still owes its page; for a page unlocked already it does
        // nothing.
        if (gameData.phoneNotepadRubbed) hud.takeNote(JournalPage::page3);

        Sprite& ribbons = add<Sprite>({740, 297}, Sheet{"vm2_imagesheet_foyer_ribbons.jpg", {46, 68}});
        ribbons.hide();
        if (robotHides()) hideRobot();
        addHotspots();
        if (ventBlows()) blowRibbons(*this, ribbons);
    }

private:
    static constexpr Vec2 vent{770, 290};
    static constexpr Vec2 telephone{330, 320};

    /// The last robot comes out once the power has been cut for Grandpa's machine, and stays until it is found.
    [[nodiscard]] bool robotHides() const {
        return gameData.alarmClockGivenToGrandpa && !gameData.foyerHidingRobotFound;
    }
    [[nodiscard]] bool ventBlows() const { return housePowered() && gameData.acAirflowVent == 1; }

    /// In the dim hall it is a dark shape, but for its eyes and its green pilot light.
    void hideRobot() {
        robot.emplace(*this, *this, Vec2{480, 340}, gameData.foyerHidingRobotFound);
        robot->body.tint = Color::grey(0.3);
        robot->group.addImage("vm2_library_movingrobot_greenlight.png", {22, 20});
    }

    void addHotspots() {
        const Way upstairs{vm2_landing, fade, "vm2_sfx_stairs1"};
        exit("stairs", {655, 250}, {350, 600}, upstairs);
        exit("upperStairs", {280, 150}, {400, 350}, upstairs);
        hotspot("vent", vent, {120, 100}).onTap([this] {
            if (!gameData.lotteryTicketTaken) leave(vm2_closeup_vent1, zoomAndFade(vent));
        });
        hotspot("telephone", telephone, {180, 120}).onTap([this] {
            if (!gameData.phoneNotepadRubbed) leave(vm2_closeup_phone, zoomAndFade(telephone));
        });
        exit("livingRoom", {-10, 290}, {180, 700}, {vm2_livingroom});
        exit("diningRoom", {920, 240}, {180, 600}, {vm2_diningroom, slideRight});
        exit("backHallway", {160, 300}, {160, 300}, {vm2_backhallway});
        // The front door is behind the player: a strip along the bottom, a little narrower than the room's.
        exit("wayBack", {480, 610}, {1136, 140}, {vm2_frontofhouse});
        if (robot) addRobotCatcher();
    }

    // The robot is watching the whole hall: whatever the first tap was meant for, it finds the robot.
    void addRobotCatcher() {
        Rectangle& catcher = everywhere("robot");
        catcher.onTap([this, &catcher] {
            catcher.hitTestable = false;
            catcher.onTouch(nullptr);
            robot->find([this] { return runAway(); }, Text::robotGetsAway);
        });
    }

    /// It hops down the hall, bounces, and scurries off into the dark under the stairs.
    Animation runAway() {
        Group& group = robot->group;
        animate(group, 400ms).xTo(380);
        animate(group, 100ms).yTo(320);
        animate(group, 1000ms).yTo(430).after(100ms).ease(Ease::outBounce);
        animate(group, 1000ms).xTo(160).after(1200ms).ease(Ease::inOutQuad);
        animate(group, 1000ms).yTo(330).scaleTo(0.2).after(2200ms).ease(Ease::inQuad);
        animate(robot->body, 500ms).to(robot->body.tint, {0.007, 0.125, 0.34}).after(2700ms);
        return animate(group, 400ms).fadeTo(0).after(2900ms);
    }

    std::optional<HidingRobot> robot;
};

} // namespace

std::unique_ptr<Scene> makeFoyer(Game& game) { return std::make_unique<Foyer>(game); }

} // namespace vellmoor
