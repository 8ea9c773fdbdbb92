#include "engine/Emitter.hpp"
#include "engine/Sprite.hpp"
#include "scenes/common/Doorbell.hpp"
#include "scenes/common/Place.hpp"
#include "scenes/common/TurningRoom.hpp"
#include "scenes/ground/LaserHum.hpp"

namespace vellmoor {
namespace {

/// The hallway behind the foyer. While the house has power a curtain of lasers bars the library and spits sparks at
/// a finger; the moose head over the fuse box holds the way to bringing the power back.
class BackHallway : public Room {
public:
    explicit BackHallway(Game& game) : Room(game, "vm2_backhallway_bg{}.jpg", MapLocation::backHallway) {
        if (housePowered()) hear(laserHum);
        overlay(powered("vm2_backhallway_turningroomfloor{}.jpg"), {144, 484},
                gameData.turningRoomOrientation == turningRoomUpsideDown);
        showFuseBox();
        overlay(powered("vm2_backhallway_antler{}.jpg"), {695, 43}, gameData.mooseAntlerReplaced);
        if (housePowered()) raiseLasers();
        addHotspots();
        if (housePowered()) addSparks();
    }

private:
    static constexpr Vec2 moose{780, 105};
    static constexpr Vec2 fuseBox{800, 450};

    /// Once its lid has swung open, the box shows how far the fuse has got.
    void showFuseBox() {
        if (!gameData.mooseAntlerReplaced || !gameData.fuseBoxLidOpen) return;
        const char* inside = !gameData.blownFuseRemoved ? "vm2_backhallway_fusebox1.jpg"
                             : !gameData.newFuseFitted  ? "vm2_backhallway_fusebox2.jpg"
                                                        : "vm2_backhallway_fusebox3.jpg";
        overlay(inside, {804, 400}, true);
    }

    void raiseLasers() {
        auto& lasers = add<Sprite>({554, 327}, Sheet{"vm2_imagesheet_lasers.jpg", {248, 434}});
        lasers.blend = Blend::add;
        lasers.play({Sequence::range(1, 8), 700ms});
        atCleanUp([&lasers] { lasers.pause(); });
    }

    void addHotspots() {
        // Once the antler is back the head has nothing more to say, but it still takes the tap.
        hotspot("moose", moose, {250, 300}).onTap([this] {
            if (!gameData.mooseAntlerReplaced) leave(vm2_closeup_moose, zoomAndFade(moose));
        });
        hotspot("fuseBox", fuseBox, {150, 270}).onTap([this] {
            if (!gameData.newFuseFitted) leave(vm2_closeup_fusebox, zoomAndFade(fuseBox));
        });
        exit("turningRoom", {160, 320}, {200, 500}, {vm2_turningroom});
        Rectangle& doorway = hotspot("library", {550, 320}, {300, 500});
        doorway.corners = {{72, 85}, {35, -92}, {-24, -60}, {-70, 80}};
        doorway.onTouch([this](const Touch& touch) {
            if (touch.began() && !engine.busy) tapDoorway(toLocal(touch.position));
            return true;
        });
        wayBack([this] { goToFoyer(*this); });
    }

    void tapDoorway(Vec2 finger) {
        if (!housePowered()) return leave(vm2_library);
        popText(Text::securityLasers);
        // A burst runs its course before the beams will throw another.
        if (sparks->liveCount() > 0) return;
        playSFX("vm2_sfx_touch_laser_doorway");
        sparks->source = finger;
        sparks->start();
    }

    /// About ten orange-white sparks that fly from the finger, fall, skip once on the floor and die within a second.
    void addSparks() {
        const ParticleType spark{.picture = "vm2_particles_spark.png",
                                 .size = {8, 32},
                                 .pivot = {0, 16},
                                 .tint = {1, 0.78, 0.39},
                                 .blend = Blend::add,
                                 .perSecond = 50,
                                 .duration = 200ms,
                                 .life = 1000ms,
                                 .speed = 150,
                                 .speedVariation = 150,
                                 .speedChange = -0.3,
                                 .spread = 120,
                                 .weight = 1.2,
                                 .fadeOut = 1,
                                 .fadeOutAfter = 250ms,
                                 .scale = 0.7,
                                 .scaleVariation = 0.5,
                                 .scaleChange = -1,
                                 .facing = ParticleType::Facing::motion,
                                 .area = Bounds::around(sceneCentre, sceneArtSize),
                                 .bounce = ParticleType::Bounce{{{-240, -400}, {1200, floorLine}}, 0.2}};
        sparks = &add<Emitter>({}, std::vector<ParticleType>{spark});
        sparks->direction = -45;
        atCleanUp([this] { sparks->clear(); });
    }

    static constexpr double floorLine = 590;
    Emitter* sparks = nullptr;
};

} // namespace

std::unique_ptr<Scene> makeBackHallway(Game& game) { return std::make_unique<BackHallway>(game); }

} // namespace vellmoor
