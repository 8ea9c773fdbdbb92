#include "scenes/common/Effects.hpp"
#include "scenes/common/Place.hpp"
#include "scenes/upper/StudyHum.hpp"

namespace vellmoor {
namespace {

/// Grandpa's study: books to the ceiling, the desk with the garage's security monitor and an instant camera, the
/// window the player first climbs in by, and a papered wall that hides the old back stairs down to the kitchen.
class Study : public Room {
public:
    explicit Study(Game& game) : Room(game, "vm2_study_bg{}.jpg", MapLocation::study) {
        hearTheStudy(*this);
        billow(*this, curtains);
        overlay("vm2_study_stairwellopen.jpg", wallpaper, gameData.studyWallpaperCut);
        overlay("vm2_study_polaroid.jpg", camera, !gameData.instantCameraTaken);
        scanLine.alpha = 0.08;
        scanLine.blend = Blend::add;
        if (housePowered()) sweepScreen();
        addHotspots();
    }

private:
    static constexpr Vec2 monitor{420, 330};
    static constexpr Vec2 camera{376, 440};
    static constexpr Vec2 door{862, 282};
    static constexpr Vec2 wallpaper{662, 253};

    void addHotspots() {
        hotspot("door", door, {240, 430}).onTap([this] { tapDoor(); });
        exit("window", {60, 190}, {250, 370}, {vm2_outsidewindow});
        if (!gameData.shellGameCoinTaken) zoomIn("shellGame", {100, 450}, {250, 150}, vm2_closeup_shellgame);
        if (housePowered())
            hotspot("monitor", monitor, {300, 250}).onTap([this] {
                leave(gameData.garageDoorOpen ? vm2_closeup_monitor_dooropen : vm2_closeup_monitor_doorclosed,
                      zoomAndFade(monitor));
            });
        // The camera sits in front of the monitor's foot, and keeps its taps even once it is gone.
        hotspot("camera", camera, {100, 100}).onTap([this] {
            if (!gameData.instantCameraTaken) leave(vm2_closeup_polaroid, zoomAndFade(camera));
        });
        if (gameData.projectorFilmLoaded) hotspot("wallpaper", wallpaper, {200, 400}).onTap([this] { tapWallpaper(); });
    }

    void tapDoor() {
        if (gameData.studyDoorUnlocked) return go({vm2_landing});
        remember(gameData.studyDoorUnlocked);
        closedDoor.hide();
        playSFX("vm2_sfx_open_door");
    }

    void tapWallpaper() {
        if (!gameData.studyWallpaperCut) return leave(vm2_closeup_wallpaper, zoomAndFade(wallpaper));
        if (!gameData.hiddenStairsUsed) remember(gameData.hiddenStairsUsed);
        go({vm2_kitchen, fade, "vm2_vm1_sfx_stairs2"});
    }

    /// The monitor's screen, which shows the garage while its door is down and the house has power. Returns its
    /// scan line.
    Image& addScreen() {
        Group& screen = maskedGroup("vm2_study_mask.jpg");
        overlay(screen, "vm2_study_monitor2.jpg", {414, 271}, housePowered() && !gameData.garageDoorOpen);
        return overlay(screen, "vm2_study_tvline.png", {415, 220}, true);
    }

    /// The screen's scan line rolls down it, tilting as it goes, over and over.
    void sweepScreen() {
        scanLine.position.y = 220;
        scanLine.rotation = 4;
        whileAlive.animate(scanLine, 2000ms).yTo(340).rotateTo(-6).then([this] { sweepScreen(); });
    }

    Image& curtains = overlay("vm2_study_curtains.png", {90, 192}, true);
    Image& scanLine = addScreen();
    Image& closedDoor = overlay("vm2_study_doorclosed.jpg", door, !gameData.studyDoorUnlocked);
};

} // namespace

std::unique_ptr<Scene> makeStudy(Game& game) { return std::make_unique<Study>(game); }

} // namespace vellmoor
