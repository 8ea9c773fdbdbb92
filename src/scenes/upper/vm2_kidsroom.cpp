#include "scenes/common/HidingRobot.hpp"
#include "scenes/common/Place.hpp"
#include "scenes/common/TeddyBear.hpp"

#include <optional>

namespace vellmoor {
namespace {

/// The children's room off the landing: a bed with a comic book left open on it, a doll's house by the balcony door,
/// the toy shelf high on the left wall and a photograph of it beside. A bear of the right colour on the shelf slides
/// a panel open beneath it, onto a nook with a toy shovel. Early on, one of the little robots peeks over the bed.
class KidsRoom : public Room {
public:
    explicit KidsRoom(Game& game) : Room(game, "vm2_kidsroom_bg{}.jpg", MapLocation::kidsRoom) {
        overlay("vm2_kidsroom_comicbook1.jpg", comicBook, gameData.comicBookOpened && !gameData.comicMailerTaken);
        overlay("vm2_kidsroom_comicbook2.jpg", comicBook, gameData.comicBookOpened && gameData.comicMailerTaken);
        overlay("vm2_kidsroom_dollhouseopen.jpg", {806, 489}, gameData.dollHouseUnlocked);
        Image& fullNook = overlay("vm2_kidsroom_nook1.jpg", nook, panelOpen() && !gameData.toyShovelTaken);
        overlay("vm2_kidsroom_nook2.jpg", nook, panelOpen() && gameData.toyShovelTaken);
        Image& panel = overlay(maskedGroup("vm2_kidsroom_mask.jpg"), "vm2_kidsroom_panel.png", {205, 147});
        seatBear();
        if (robotHides()) hideRobot();
        addHotspots();
        if (purpleBearSeated() && firstTime(gameData.kidsRoomPanelOpen)) slideOpen(panel, fullNook);
    }

private:
    static constexpr Vec2 comicBook{433, 346};
    static constexpr Vec2 nook{204, 146};
    static constexpr Vec2 dollHouse{810, 415};
    static constexpr Vec2 shelfPhoto{50, 300};
    static constexpr Vec2 toyShelf{200, 60};

    [[nodiscard]] bool purpleBearSeated() const {
        return gameData.teddyBearOnShelf && gameData.teddyBearColor == teddy::purple;
    }
    [[nodiscard]] bool panelOpen() const { return purpleBearSeated() && gameData.kidsRoomPanelOpen; }

    /// The robot comes here once the shrunken key is out of the cellar, and leaves for good when the power is cut.
    [[nodiscard]] bool robotHides() const {
        return storyPhase() == StoryPhase::arrival && !gameData.alarmClockGivenToGrandpa &&
               !gameData.kidsRoomHidingRobotFound && gameData.shrunkenKeyTaken;
    }

    void seatBear() {
        static constexpr std::array<std::string_view, teddy::colourCount> bears{
            "vm2_kidsroom_whitebear.jpg", "vm2_kidsroom_bluebear.jpg", "vm2_kidsroom_redbear.jpg",
            "vm2_kidsroom_purplebear.jpg"};
        overlay(bears.at(gameData.teddyBearColor), {162, 52}, gameData.teddyBearOnShelf);
    }

    /// It peeks over the far side of the bed, and only what rises above the quilt is seen.
    void hideRobot() {
        Group& behindBed = maskedGroup("vm2_kidsroom_robotgroupmask.jpg");
        robot.emplace(*this, behindBed, Vec2{500, 300}, gameData.kidsRoomHidingRobotFound);
        robot->group.setScale(0.8);
        // With the lamps out only the moon through the balcony door reaches it, and its eyes show the most.
        if (!housePowered()) robot->body.tint = Color::grey(0.45);
    }

    void addHotspots() {
        exit("balcony", {700, 200}, {250, 400}, {vm2_balcony});
        if (!gameData.comicMailerTaken)
            zoomIn("comicBook", {450, 350}, {150, 100}, vm2_closeup_comicbook).corners.topRight.y = 22;
        hotspot("dollHouse", dollHouse, {140, 200}).onTap([this] { openDollHouse(); });
        if (!purpleBearSeated()) zoomIn("shelfPhoto", shelfPhoto, {140, 200}, vm2_closeup_shelfphoto);
        hotspot("toyShelf", toyShelf, {250, 300}).onTap([this] { lookAtShelf(); });
        if (robot) {
            Rectangle& spot = hotspot("robot", {500, 275}, {120, 100});
            spot.corners.bottomLeft.y = -18;
            spot.onTap([this] {
                if (!gameData.kidsRoomHidingRobotFound) robot->find([this] { return duck(); });
            });
        }
        wayBack({vm2_landing, fade, "vm2_sfx_stairs2"});
    }

    void openDollHouse() {
        if (!gameData.dollHouseUnlocked) leave(vm2_closeup_dollshouse1, zoomAndFade(dollHouse));
        else if (!gameData.dollHouseStampTaken || !gameData.dollHouseBatteriesTaken)
            leave(vm2_closeup_dollshouse2, zoomAndFade(dollHouse));
    }

    /// Once the purple bear sits there, the shelf has nothing more to give but the nook beneath it.
    void lookAtShelf() {
        if (!purpleBearSeated()) leave(vm2_closeup_toyshelf, zoomAndFade(toyShelf));
        else if (gameData.kidsRoomPanelOpen && !gameData.toyShovelTaken)
            leave(vm2_closeup_toyshovel, zoomAndFade(toyShelf));
    }

    /// A moment after the player is back in the room, the panel under the shelf drops away behind the skirting of the
    /// nook. The nook is seen even in the dark, while the panel goes.
    void slideOpen(Image& panel, Image& fullNook) {
        after(1000ms, [this, &panel, &fullNook] {
            playSFX("vm2_sfx_open_kids_panel");
            fullNook.show();
            panel.show();
            animate(panel, 1000ms).yTo(200).ease(Ease::inQuad).holdingBusy();
        }).holdingBusy();
    }

    /// A start upward, then down behind the bed and out of sight.
    Animation duck() {
        animate(robot->group, 100ms).yTo(290);
        return animate(robot->group, 550ms).yTo(450).after(100ms);
    }

    std::optional<HidingRobot> robot;
};

} // namespace

std::unique_ptr<Scene> makeKidsRoom(Game& game) { return std::make_unique<KidsRoom>(game); }

} // namespace vellmoor
