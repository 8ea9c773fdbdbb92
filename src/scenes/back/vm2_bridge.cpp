/*
 * Shows the dam in one of three states: held back, being raised, or raised for good. The balloons'
 * flag opens the way to the second, and the gate's own flag, taken on the first visit after that,
 * makes each later visit start at the third. Lifting the gate uncovers the pond bed, lets the
 * stream in and only then turns the mill; the third state sets up the same end at once.
 */
#include "scenes/back/BackSounds.hpp"
#include "scenes/back/Water.hpp"
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The bridge over the dam. Balloons lift its gate; then the pond drains, and the stream turns the mill.
class Bridge : public Room {
public:
    explicit Bridge(Game& game) : Room(game, "vm2_bridge_bg.jpg", MapLocation::bridge) {
        hear(crickets, 0.5);
        hear(frogs, 0.8);
        Rectangle& pondSpot = hotspot("pond", pondCentre, {700, 300});
        pondSpot.corners.topLeft = {300, 0};
        pondSpot.onTap([this] { tapPond(); });
        exit("miniGolf", {130, 260}, {300, 500}, {vm2_minigolf});
        hotspot("gateLoop", gateLoop, {150, 150}).onTap([this] {
            // With the balloons tied there is nothing left to do here, and a tap does nothing.
            if (!gameData.balloonsTiedToDamGate) leave(vm2_closeup_balloonhook, zoomAndFade(gateLoop));
        });
        exit("lab", {600, 90}, {500, 280}, {vm2_outsidelab, fade, "vm2_sfx_footsteps_bridge"});
        wayBack({vm2_patio});

        if (!gameData.balloonsTiedToDamGate) {
            ripple(holdBackWater());
            loopWhileAlive("vm2_sfx_lapping_pond");
        } else if (firstTime(gameData.damGateRaised)) {
            liftGate(holdBackWater());
        } else {
            // Must match where liftGate leaves the dam, or the gate would jump between two visits.
            dam.position.y = -gateLift;
            showPondBed();
            turnMill();
        }
    }

private:
    static constexpr Vec2 pondCentre{720, 490};
    static constexpr Vec2 gateLoop{365, 310};
    static constexpr double gateLift = 34;

    void tapPond() {
        // The drained pond is asked about first, since the stone may have been taken before the
        // gate rose. Then come the full pond without its stone, and last the full pond that can
        // still be dived into.
        if (gameData.damGateRaised) {
            if (gameData.shipWheelTaken) return;
            leave(vm2_closeup_drypond, zoomAndFade(pondCentre));
        } else if (gameData.pondStoneRetrieved) {
            describeOrRefuse(Text::pondDammed);
        } else {
            useItem(invDivingMask, Text::pondGlint, [this] {
                go({vm2_closeup_pond, zoomAndFade(pondCentre), "vm2_sfx_pond_submerge"});
            });
        }
    }

    /// Hides the stream and fills the pond. Returns the pond's surface.
    Sprite& holdBackWater() {
        // The mask hides the stream until liftGate slides it down. The full pond is added after
        // the members, so it covers the bed and the ship's wheel.
        stream.setMask("vm2_bridge_creekmask.jpg", sceneCentre);
        return addToPond("vm2_imagesheet_bridge_pondfull.jpg");
    }

    void liftGate(Sprite& fullPond) {
        // The gate is up at 2700ms. The bed is readied under the full pond, which then fades over
        // it, and the mill waits for the stream, until about 4700ms.
        animate(dam, 2000ms).yTo(-gateLift).after(700ms).ease(Ease::outBounce).holdingBusy().then([this, &fullPond] {
            showPondBed();
            animate(fullPond, 1200ms).fadeTo(0).ease(Ease::inQuad);
            animate(stream, 2000ms).to(stream.mask.position.y, 78).holdingBusy().then([this] { turnMill(); });
        });
    }

    void showPondBed() {
        shipsWheel.show(!gameData.shipWheelTaken);
        ripple(pondBed);
    }

    void turnMill() {
        // Turns by a fixed step each frame, so its speed follows the frame rate. It stops with the
        // scene.
        whileAlive.eachFrame([this] { blades.rotation += 0.4; });
        flow(*this, waterwheel, 15, 1200ms);
        loopWhileAlive("vm2_sfx_waterwheel", 0.5);
    }

    Sprite& addToPond(std::string sheet) { return pond.add<Sprite>({684, 529}, Sheet{std::move(sheet), {510, 308}}); }
    void ripple(Sprite& water) { flow(*this, water, 4, 500ms); }

    Image& treehouseLights = overlay("vm2_bridge_treehouselights.jpg", {694, 61}, gameData.generatorRunning);
    Image& blades = addImage("vm2_bridge_blades.png", {57, 130});
    Group& stream = addGroup();
    Image& streamWater = stream.addImage("vm2_bridge_creek.jpg", {247, 305});
    Group& dam = maskedGroup("vm2_bridge_gatemask.jpg").addGroup();
    Image& gate = dam.addImage("vm2_bridge_gate.png", {365, 334});
    Image& balloons = overlay(dam, "vm2_bridge_balloons.png", {378, 123}, gameData.balloonsTiedToDamGate);
    Image& houseLights = overlay("vm2_bridge_lights.jpg", {549, 79}, housePowered());
    Image& labDoor = overlay("vm2_bridge_dooropen.jpg", {631, 114}, gameData.labDoorUnlocked);
    Image& laser = overlay("vm2_bridge_laser.jpg", {562, 1}, gameData.atticLaserBeamOn);
    Sprite& waterwheel = add<Sprite>({218, 147}, Sheet{"vm2_imagesheet_bridge_ww.jpg", {96, 96}});
    // Has to come before the pond's bed and the ship's wheel, as both are added to it while the
    // members are being built.
    Group& pond = maskedGroup("vm2_bridge_pondmask.jpg");
    Sprite& pondBed = addToPond("vm2_imagesheet_bridge_pondempty.jpg");
    Image& shipsWheel = overlay(pond, "vm2_bridge_shipwheel.png", {750, 530});
};

} // namespace

std::unique_ptr<Scene> makeBridge(Game& game) { return std::make_unique<Bridge>(game); }

} // namespace vellmoor
