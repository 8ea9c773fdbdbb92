#include "engine/Sprite.hpp"
#include "scenes/attic/TrainRoomBeam.hpp"
#include "scenes/common/Place.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <span>

namespace vellmoor {
namespace {

constexpr std::string_view laserHum = "vm2_sfx_laser";
constexpr std::string_view crossingBell = "vm2_sfx_railroad_crossing";

constexpr Vec2 doorDown{98, 377};
constexpr Vec2 doorUp{98, 30};
/// The door folds up into the slope of the roof, its near edge first.
constexpr Corners doorFolded{.bottomLeft = {0, -125}};
constexpr Vec2 hatchDown{885, 300};
constexpr Vec2 hatchUp{885, 205};
constexpr Corners hatchTipped{.bottomRight = {0, -22}};

constexpr Vec2 handleUp{734, -8};
constexpr Vec2 handlePulled{734, 98};
constexpr double shadowUp = 25;
constexpr double shadowPulled = 90;

constexpr Vec2 trainSpot{480, 315};
constexpr Vec2 hatchSpot{900, 300};
constexpr Vec2 cabinetSpot{790, 460};
/// Where the train comes out of the near tunnel, and where the crossing holds it.
constexpr Vec2 tunnelMouth{230, 326};
constexpr Vec2 atTheCrossing{400, 321};
constexpr Vec2 standingInTheDark{315, 321};
/// Past this the train is in the far tunnel, and its next run starts from the near one.
constexpr double farTunnel = 760;
/// Out of sight in the far tunnel, where a powered room first finds it: its first run starts from the near tunnel.
constexpr Vec2 inTheFarTunnel{farTunnel + 1, 326};

/// One stretch of track, run at an even speed as soon as the one before it ends.
struct Stretch {
    Vec2 to;
    double rotation;
    Duration time;
};

/// From the near tunnel past the crossing and round the bend into the far one; then the wait in there. The first
/// stretch takes `fromTheTunnel`, or `fromTheCrossing` when the train starts at once at speed from where it was held.
constexpr Duration fromTheTunnel = 2000ms;
constexpr Duration fromTheCrossing = 500ms;
constexpr std::array<Stretch, 4> runFrom(Duration firstStretch) {
    return {Stretch{{480, 320}, -1, firstStretch}, Stretch{{580, 316}, -3, 700ms},
            Stretch{{farTunnel, 302}, -7, 1300ms}, Stretch{{farTunnel + 1, 302}, -7, 4000ms}};
}

/// The second attic room, under the rafters, where Grandpa's toy train runs across a table from one papier-mache
/// tunnel to the other. A handle in the ceiling pulls two drop doors at once: the way back to the first attic room and
/// the hatch of the dumbwaiter's shaft, up which the laser climbs from the basement. With the hatch up and the door
/// down the beam crosses the room and strikes the toy crossing, whose lights then stop the train; a trophy set in the
/// shaft sends it on through the door. The glass cutter lies on a trunk, and a cabinet holds the six trays.
class TrainRoom : public Room {
public:
    explicit TrainRoom(Game& game) : Room(game, "vm2_attic2_bg{}.jpg", MapLocation::attic2) {
        if (beam.endsAtTheDoor() || beam.passesTheDoor()) loopWhileAlive(laserHum);
        if (crossingLit) {
            loopWhileAlive(crossingBell);
            flash();
        }
        lights.show(crossingLit);
        atCleanUp([this] {
            lights.pause();
            stopLoopingSFX(crossingBell);
            stopLoopingSFX(laserHum);
        });
        addHotspots();
        if (housePowered()) nextStretch();
    }

private:
    void addHotspots() {
        hotspot("train", trainSpot, {550, 140}).onTap([this] { lookAtTheTrain(); });
        if (!gameData.glassCutterTaken) zoomIn("glassCutter", {437, 435}, {150, 100}, vm2_closeup_glasscutter);
        hotspot("pullHandle", {735, 100}, {150, 200}).onTap([this] { pull(); });
        hotspot("door", {80, 370}, {200, 480}).onTap([this] {
            if (gameData.attic2DoorRaised) leave(vm2_attic1, slideLeft);
            else popText(Text::dropDoorShut);
        });
        hotspot("hatch", hatchSpot, {150, 170}).onTap([this] { tapHatch(); });
        describe("crossing", {280, 160}, {180, 170}, Text::railroadCrossing);
        hotspot("trays", cabinetSpot, {140, 140}).onTap([this] {
            if (!gameData.magicWandTaken) leave(nextTray(), zoomAndFade(cabinetSpot));
        });
    }

    /// The close-up picks up the train where it is seen here: standing at the crossing, or on its way.
    void lookAtTheTrain() {
        if (gameData.fishFoodKeyTaken) return;
        remember(gameData.toyTrainXAtCloseUp, train.position.x);
        leave(vm2_closeup_train, zoomAndFade(trainSpot));
    }

    /// The first tray not yet solved, or the last.
    [[nodiscard]] SceneId nextTray() const {
        constexpr std::array trays{vm2_closeup_matchtwo_tray1, vm2_closeup_matchtwo_tray2, vm2_closeup_matchtwo_tray3,
                                   vm2_closeup_matchtwo_tray4, vm2_closeup_matchtwo_tray5, vm2_closeup_matchtwo_tray6};
        const auto& solved = gameData.matchTraySolved;
        return trays.at(std::ranges::find(solved, false) - solved.begin());
    }

    void tapHatch() {
        if (!gameData.attic2HatchRaised) return popText(Text::dropDoorShut);
        if (!gameData.dumbwaiterUnjammed) return leave(vm2_closeup_dumbwaiter_attic, zoomAndFade(hatchSpot));
        if (gameData.trophyInDumbwaiter || !hud.currentInv()) return;
        if (!isSelected(invRepairedTrophy)) return hud.popWrongItemText();
        playSFX("vm2_sfx_place_trophy");
        useUp(invRepairedTrophy, gameData.trophyInDumbwaiter);
        trophy.show();
        // The trophy turns the beam over the crossing's eye, as every later visit shows it.
        if (crossingLit) putOutTheCrossing();
    }

    /// Both drops change in the tap, and are saved together, so that a game left mid-pull cannot find the door and the
    /// hatch alike: with both down or both up the beam would never reach the crossing again. Once the trophy stands in
    /// the shaft the hatch stays up. The handle only shows it.
    void pull() {
        const bool trophyPlaced = gameData.trophyInDumbwaiter;
        if (trophyPlaced) markHintDone(Hint::reflectLaser);
        gameData.attic2DoorRaised = !gameData.attic2DoorRaised;
        if (!trophyPlaced) gameData.attic2HatchRaised = !gameData.attic2HatchRaised;
        saveGameData();

        playSFX("vm2_sfx_pull_attic2_doors");
        animate(handle, 600ms).moveTo(handlePulled).ease(Ease::inQuad).holdingBusy().then([this, trophyPlaced] {
            animate(handle, 1000ms).moveTo(handleUp).ease(Ease::outBounce);
            moveTheDrops(trophyPlaced);
        });
        animate(shadow, 600ms).yTo(shadowPulled).ease(Ease::inQuad).then([this] {
            animate(shadow, 1000ms).yTo(shadowUp).ease(Ease::outBounce);
        });
    }

    void moveTheDrops(bool trophyPlaced) {
        const bool raised = gameData.attic2DoorRaised;
        animate(door, raised ? 2000ms : 1500ms)
            .moveTo(raised ? doorUp : doorDown)
            .to(door.corners, raised ? doorFolded : Corners{})
            .ease(Ease::inOutQuad)
            .holdingBusy();
        if (!trophyPlaced) {
            const bool hatchRaised = gameData.attic2HatchRaised;
            animate(hatch, 1500ms)
                .moveTo(hatchRaised ? hatchUp : hatchDown)
                .to(hatch.corners, hatchRaised ? hatchTipped : Corners{})
                .ease(Ease::inOutQuad);
        }
        if (gameData.laserStarterPowered) turnTheBeam(raised, trophyPlaced);
    }

    /// Each beam comes or goes part-way through the movement that opens or shuts its way.
    void turnTheBeam(bool doorRaised, bool trophyPlaced) {
        if (trophyPlaced) {
            whileAlive.after(doorRaised ? 1100ms : 600ms, [this, doorRaised] {
                playLoopingSFX(laserHum);
                whileAlive.animate(beamToTheDoor, 50ms).fadeTo(doorRaised ? 0 : 1);
                whileAlive.animate(beamThroughTheDoor, 50ms).fadeTo(doorRaised ? 1 : 0);
            });
        } else if (doorRaised) {
            // The hatch comes down over the beam.
            stopLoopingSFX(laserHum);
            whileAlive.after(750ms, [this] {
                whileAlive.animate(beamToTheDoor, 50ms).fadeTo(0).then([this] { putOutTheCrossing(); });
            });
        } else {
            whileAlive.after(750ms, [this] {
                playLoopingSFX(laserHum);
                whileAlive.animate(beamToTheDoor, 50ms).fadeTo(1).then([this] { lightTheCrossing(); });
            });
        }
    }

    void lightTheCrossing() {
        crossingLit = true;
        playLoopingSFX(crossingBell);
        flash();
        whileAlive.animate(lights, 200ms).fadeTo(1);
    }

    void putOutTheCrossing() {
        crossingLit = false;
        stopLoopingSFX(crossingBell);
        lights.pause();
        whileAlive.animate(lights, 400ms).fadeTo(0);
    }

    // The train, while the house has power. A run that has begun goes on to its end: only then does it heed the
    // crossing, and a train held there rolls on within a fifth of a second of the crossing going dark.

    void nextStretch() {
        const double x = train.position.x;
        const bool standsAtTheCrossing = x >= atTheCrossing.x && x <= atTheCrossing.x + 1;
        if (!crossingLit) {
            playSFX("vm2_sfx_train", 0.2);
            if (x > farTunnel) {
                placeTrain(tunnelMouth);
                run(runFrom(fromTheTunnel));
            } else {
                run(runFrom(fromTheCrossing));
            }
        } else if (!standsAtTheCrossing) {
            playSFX("vm2_sfx_train_stop");
            placeTrain(tunnelMouth);
            whileAlive.animate(train, 2000ms).moveTo(atTheCrossing).ease(Ease::outQuad).then([this] { nextStretch(); });
        } else {
            whileAlive.after(200ms, [this] { nextStretch(); });
        }
    }

    void run(std::span<const Stretch> stretches) {
        Duration start = 0ms;
        for (const Stretch& stretch : stretches) {
            Animation move =
                whileAlive.animate(train, stretch.time).after(start).moveTo(stretch.to).rotateTo(stretch.rotation);
            start += stretch.time;
            if (&stretch == &stretches.back()) move.then([this] { nextStretch(); });
        }
    }

    void placeTrain(Vec2 at) {
        train.position = at;
        train.rotation = -1;
    }

    [[nodiscard]] Vec2 trainStart() const {
        if (!housePowered()) return standingInTheDark;
        return crossingLit ? atTheCrossing : inTheFarTunnel;
    }

    /// The two lamps in turn, a flash each.
    void flash() { lights.play({{1, 2}, 1200ms}); }

    const TrainRoomBeam beam = TrainRoomBeam::of(gameData);
    /// For this visit; the crossing lights and goes out as the beam comes and goes.
    bool crossingLit = beam.lightsTheCrossing();

    Sprite& lights = add<Sprite>({279, 222}, Sheet{"vm2_imagesheet_rrlights.jpg", {226, 138}});
    Image& beamInTheShaft = overlay("vm2_attic2_laserup.jpg", {909, 319}, beam.laserRuns);
    Group& drops = maskedGroup("vm2_attic2_doorgroupmask.jpg");
    Image& door = overlay(drops, "vm2_attic2_door.png", beam.doorRaised ? doorUp : doorDown, true);
    Image& hatch = overlay(drops, "vm2_attic2_dumbwaiterdoor.png", beam.hatchRaised ? hatchUp : hatchDown, true);
    Image& trophy = overlay("vm2_attic2_trophy.jpg", {857, 298}, beam.trophyPlaced);
    Image& glassCutter = overlay("vm2_attic2_glasscutter.jpg", {437, 433}, !gameData.glassCutterTaken);
    Group& train = maskedGroup("vm2_attic2_trainmask.jpg").addGroup(trainStart());
    Image& train1 = overlay(train, "vm2_attic2_train1.png", {}, !gameData.fishFoodKeyTaken);
    Image& train2 = overlay(train, "vm2_attic2_train2.png", {}, gameData.fishFoodKeyTaken);
    Group& handleSlot = maskedGroup("vm2_attic2_pullhandlegroupmask.jpg");
    Image& shadow = overlay(handleSlot, "vm2_attic2_pullhandleshadow.png", {754, shadowUp}, true);
    Image& handle =
        masked(overlay(handleSlot, "vm2_attic2_pullhandle.jpg", handleUp, true), "vm2_attic2_pullhandlemask.jpg");
    Image& beamToTheDoor = laser("vm2_attic2_laser1", beam.endsAtTheDoor());
    Image& beamThroughTheDoor = laser("vm2_attic2_laser2", beam.passesTheDoor());

    /// A beam glows over what it crosses, and is cut off where something stands in front of it.
    Image& laser(std::string_view name, bool shown) {
        Image& picture = overlay(fmt::format("{}.jpg", name), {491, 278}, shown);
        picture.blend = Blend::add;
        return masked(picture, fmt::format("{}mask.jpg", name));
    }
};

} // namespace

std::unique_ptr<Scene> makeTrainRoom(Game& game) { return std::make_unique<TrainRoom>(game); }

} // namespace vellmoor
