#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The first attic room, under the rafters above the turning room. Here the laser ends its climb through the house: it
/// comes in through the door from the second attic and fills the collector, which sends it on up to the turret. The
/// big magnet stands on the floorboards over the turning room until the dumbwaiter can lift it, and the old teddy
/// bear sits on a trunk by the collector.
class Attic1 : public Room {
public:
    explicit Attic1(Game& game) : Room(game, "vm2_attic1_bg{}.jpg", MapLocation::attic1) {
        if (beamCrosses()) loopWhileAlive("vm2_sfx_laser");
        // Light over whatever it crosses, the magnet's chain too.
        beam.blend = Blend::add;
        addHotspots();
        if (gameData.dumbwaiterUnjammed && firstTime(gameData.atticMagnetRaised)) hoistMagnet();
        if (beamCrosses() && !gameData.atticLaserFinaleShown) playFinale();
    }

private:
    static constexpr Vec2 teddyBearSpot{396, 438};
    static constexpr Vec2 magnetDown{653, 152};
    static constexpr Vec2 magnetUp{653, 70};

    /// The beam reaches this room once the laser runs and the trophy in the dumbwaiter turns it up here.
    [[nodiscard]] bool beamCrosses() const { return gameData.laserStarterPowered && gameData.trophyInDumbwaiter; }
    [[nodiscard]] bool hangsHigh() const { return gameData.dumbwaiterUnjammed && gameData.atticMagnetRaised; }
    [[nodiscard]] bool collectorCharged() const { return gameData.atticLaserBeamOn && gameData.atticLaserFinaleShown; }

    static Image& hangFromItsTop(Image& image) {
        image.anchor = {0.5, 0};
        return image;
    }

    void addHotspots() {
        hotspot("magnet", {640, 275}, {250, 450}).onTap([this] {
            if (!gameData.dumbwaiterUnjammed) popText(Text::atticMagnet);
        });
        exit("door", {880, 370}, {200, 480}, {vm2_attic2, slideRight});
        // The strip runs left of the middle, over the foot of the door: a tap there goes down the stairs.
        exit("wayBack", {280, 610}, {1440, 140}, {vm2_turningroom, fade, "vm2_sfx_fireplace_steps"});
        hotspot("collector", {230, 390}, {320, 300}).onTap([this] {
            if (!gameData.atticLaserBeamOn) popText(Text::laserCollector);
        });
        // Once the bear is gone, a tap where it sat reaches the collector behind it.
        if (!gameData.teddyBearTaken)
            hotspot("teddyBear", teddyBearSpot, {120, 120}).onTap([this] {
                leave(vm2_closeup_teddybear, zoomAndFade(teddyBearSpot));
            });
    }

    /// The dumbwaiter's winch takes up the chain: the magnet lifts off the floor, swings, and the player goes to see
    /// what moved next door.
    void hoistMagnet() {
        after(1000ms, [this] {
            playSFX("vm2_sfx_hoist_magnet");
            animate(magnet, 2000ms).moveTo(magnetUp).ease(Ease::inOutQuad);
            animate(magnet, 300ms).rotateTo(-5);
            animate(magnet, 2500ms).rotateTo(0).after(300ms).ease(Ease::outElastic).holdingBusy().then([this] {
                leave(vm2_attic2);
            });
        }).holdingBusy();
    }

    /// The collector drinks in the beam and its four lamps climb to full; then the turret fires.
    void playFinale() {
        // From here the beam shines for the rest of the game: saved with the finale's mark, before anything moves.
        gameData.atticLaserBeamOn = true;
        remember(gameData.atticLaserFinaleShown);
        after(1000ms, [this] {
            playSFX("vm2_sfx_laser_finale");
            animate(collectorGlow, 2000ms).fadeTo(1);
            Duration start = 2000ms;
            for (Image* light : collectorLights) {
                animate(*light, 200ms).fadeTo(1).after(start);
                start += 300ms;
            }
            after(3500ms, [this] { leave(vm2_closeup_turret); }).holdingBusy();
        }).holdingBusy();
    }

    // Bottom to top. The magnet hangs in a group that shows only what is below the collar beam, so that its chain is
    // drawn up into the pulley as it rises.
    Image& bear = overlay("vm2_attic1_teddybear.jpg", teddyBearSpot, !gameData.teddyBearTaken);
    Group& belowTheBeam = maskedGroup("vm2_attic1_magnetgroupmask.jpg");
    Image& magnet =
        hangFromItsTop(overlay(belowTheBeam, "vm2_attic1_magnet.png", hangsHigh() ? magnetUp : magnetDown, true));
    Image& beam = overlay("vm2_attic1_laser.jpg", {576, 292}, beamCrosses());
    Image& collectorGlow = overlay("vm2_attic1_collectorglow.jpg", {200, 334}, collectorCharged());
    std::array<Image*, 4> collectorLights{&overlay("vm2_attic1_light1.jpg", {209, 485}, collectorCharged()),
                                          &overlay("vm2_attic1_light2.jpg", {209, 465}, collectorCharged()),
                                          &overlay("vm2_attic1_light3.jpg", {209, 445}, collectorCharged()),
                                          &overlay("vm2_attic1_light4.jpg", {209, 425}, collectorCharged())};
};

} // namespace

std::unique_ptr<Scene> makeAttic1(Game& game) { return std::make_unique<Attic1>(game); }

} // namespace vellmoor
