#include "engine/Sprite.hpp"
#include "scenes/common/AirRegister.hpp"
#include "scenes/common/Doorbell.hpp"
#include "scenes/common/SealToy.hpp"

namespace vellmoor {
namespace {

const SealToy::Layout smallToy{
    .art = "vm2_landing",
    .gears = {{{254, 334}, {273, 334}, {386, 334}, {405, 334}}},
    .gearShadows = {{{257, 337}, {273, 337}, {388, 337}, {407, 337}}},
    .leftSeal = {275, 320},
    .rightSeal = {383, 320},
    .wheel = {330, 238},
    .bracket = {328, 278},
    .balls = {{{0, 42}, {-30, 28}, {-42, 0}, {-30, -28}, {0, -42}, {28, -30}, {42, 0}, {28, 30}}},
    .wheelShadowOffset = {1, -2},
    .wheelShadowAlpha = 0.5,
    .volume = 0.2,
};

/// Once the cue ball is in, the toy's box has sprung up on its springs, and everything on it stands this much higher.
constexpr double sprungBy = 41;

/// The top of the stairs, the hub of the upper floor. A few steps climb on to the kids' room, doors lead to the
/// master bedroom and the study, and the stairs go back down to the hall. The juggling seals turn on their console.
class Landing : public Room {
public:
    explicit Landing(Game& game) : Room(game, "vm2_landing_bg{}.jpg", MapLocation::landing) {
        const bool solved = gameData.jugglingSealSolved;
        Image& fuse = addImage("vm2_landing_fuse1.png", {330, 307});
        Image& clip = addImage("vm2_landing_fuse2.png", {330, 307});
        fuse.show(solved && !gameData.sealToyFuseTaken);
        clip.show(solved && gameData.sealToyFuseTaken);
        Image& lid = addImage("vm2_landing_boxlid.png", {330, solved ? 284 - sprungBy : 284});
        overlay("vm2_landing_doorclosed.jpg", {82, 356}, !gameData.studyDoorUnlocked);
        Sprite& ribbons = add<Sprite>({252, 438}, Sheet{"vm2_imagesheet_landing_ribbons.jpg", {46, 68}});
        ribbons.hide();

        toy.emplace(*this, smallToy, solved);
        if (solved)
            for (Node* part : toy->risingParts()) part->position.y -= sprungBy;
        if (!housePowered()) {
            for (Image* part : {&fuse, &clip, &lid}) {
                part->filter = Filter::desaturate(0.6);
                if (part->isShown()) part->alpha = 0.8;
            }
            toy->dim();
        }
        addHotspots();

        if (ventBlows()) blowRibbons(*this, ribbons);
        toy->start();
        atCleanUp([this] { toy->stop(); });
        loopWhileAlive("vm2_sfx_seal_wheel", 0.2);
    }

private:
    static constexpr Vec2 vent{250, 450};
    static constexpr Vec2 toyAt{330, 280};

    [[nodiscard]] bool ventBlows() const { return housePowered() && gameData.acAirflowVent == 2; }

    void addHotspots() {
        const Way kidsRoom{vm2_kidsroom, fade, "vm2_sfx_stairs2"};
        // The kids' flight climbs to the left along the wall, so its lower edge slopes up with the steps.
        exit("kidsRoom", {140, 100}, {400, 300}, kidsRoom).corners.bottomLeft = {0, -200};
        exit("kidsRoomStairs", {490, 200}, {300, 600}, kidsRoom);
        if (!gameData.lotteryTicketTaken) zoomIn("vent", vent, {160, 140}, vm2_closeup_vent2);
        // Once the fuse is out there is nothing more to see, but the console still stands in front of the steps.
        hotspot("sealToy", toyAt, {180, 190}).onTap([this] {
            if (!gameData.sealToyFuseTaken) leave(vm2_closeup_jugglingseal, zoomAndFade(toyAt));
        });
        // The study door stands in front of the foot of the kids' flight: a tap on it stays with it.
        hotspot("studyDoor", {80, 290}, {180, 500}).onTap([this] { tryStudyDoor(); });
        hotspot("downstairs", {1030, 363}, {400, 726}).onTap([this] { goDown(); });
        exit("masterBedroom", {730, 280}, {180, 420}, {vm2_masterbedroom});
        wayBack([this] { goDown(); });
    }

    /// The study is locked from inside. Whoever has felt the stuck window from the grounds knows another way in.
    void tryStudyDoor() {
        if (gameData.studyDoorUnlocked) return go({vm2_study});
        playSFX("vm2_sfx_study_door");
        const bool windowTried = gameData.stuckWindowTried && !gameData.studyWindowJackedOpen;
        popText(windowTried ? Text::studyDoorTryWindow : Text::lockedFromInside);
    }

    void goDown() { goToFoyer(*this, fade, "vm2_sfx_stairs1"); }

    std::optional<SealToy> toy;
};

} // namespace

std::unique_ptr<Scene> makeLanding(Game& game) { return std::make_unique<Landing>(game); }

} // namespace vellmoor
