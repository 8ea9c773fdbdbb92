/*
 * Lets a tap anywhere run one of two item steps, chosen by two saved flags: first the drilling,
 * then the photograph, and nothing once both are set. Each step hands its item and flag to useUp,
 * then lays out a timetable of overlapping fades and turns. The shavings emitter is built in the
 * constructor, so it exists before a tap can reach drill.
 */
#include "engine/Emitter.hpp"
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The old barrel, its lid nailed fast. The hand drill bores a hole in its side; the instant camera's flash, held to
/// the hole, photographs what is painted inside.
class Barrel : public CloseUp {
public:
    explicit Barrel(Game& game) : CloseUp(game, "vm2_closeup_barrel_bg.jpg") {
        addShavings();
        // The pivot is the crank's bottom middle, which lies on the chuck, so the handle sweeps
        // round the chuck and not about its own centre.
        crank.anchor = {0.5, 1};
        // The rectangle is as large as the scene's art and would cover it from the start;
        // photograph fades it in.
        whiteOut.hide();

        everywhere("barrel").onTap([this] {
            if (!gameData.barrelDrilled) useItem(invHandDrill, Text::barrelSealed, [this] { drill(); });
            else if (!gameData.barrelPhotoTaken)
                useItem(invInstantCameraWithFlash, Text::barrelTooDark, [this] { photograph(); });
        });
    }

private:
    static constexpr Vec2 chuck{490, 290};

    void drill() {
        useUp(invHandDrill, Hint::drillBarrel, gameData.barrelDrilled);
        playSFX("vm2_sfx_drill_barrel");

        animate(body, 400ms).fadeTo(1);
        animate(crank, 400ms).fadeTo(1).then([this] {
            shavings->source = {500, 280};
            shavings->start();
        });
        // Two full turns, from 700 to 3700 ms, leave the crank at the angle it started from. The
        // hole appears at 1700 ms, a second into the turning. Tool and shavings go from 3900 ms,
        // and the last fade ends at 4300.
        animate(crank, 3000ms).rotateTo(720).after(700ms).ease(Ease::inOutQuad);
        animate(hole, 20ms).fadeTo(1).after(1700ms);
        animate(body, 400ms).fadeTo(0).after(3900ms);
        animate(crank, 400ms).fadeTo(0).after(3900ms).holdingBusy();
        after(3900ms, [this] { shavings->clear(); });
    }

    // The photograph goes into the satchel with the tap; the satchel shows it once the camera is lowered.
    void photograph() {
        useUp(invInstantCameraWithFlash, Hint::photographBarrel, gameData.barrelPhotoTaken);
        // The 2100 ms delay is the end of the camera's last fade, 1700 + 400; change the two
        // together.
        updateInventory(invPhotograph, 2100ms);
        playSFX("vm2_sfx_take_polaroid");

        animate(camera, 400ms).fadeTo(1);
        animate(flash, 400ms).fadeTo(1);
        // White is full at 620 ms and fades from 700 to 1700 ms, just when the camera starts to
        // go.
        animate(whiteOut, 20ms).fadeTo(1).after(600ms);
        animate(flash, 1000ms).fadeTo(0).after(700ms);
        animate(whiteOut, 1000ms).fadeTo(0).after(700ms);
        animate(camera, 400ms).fadeTo(0).after(1700ms).holdingBusy().then([this] { playSFX("sfx_takeitem"); });
    }

    /// Curls of wood that spill from the bit in every direction, spinning as they fall.
    void addShavings() {
        // The duration of 999 seconds far outlasts the drilling, so the spill ends by drill's call
        // to clear, about 3.5 seconds after it starts.
        const ParticleType shaving{.picture = "vm2_particles_shaving.png",
                                   .size = {64, 52},
                                   .perSecond = 10,
                                   .duration = 999000ms,
                                   .life = 2000ms,
                                   .radius = 30,
                                   .speedVariation = 150,
                                   .speedChange = -0.3,
                                   .spread = 360,
                                   .weight = 1,
                                   .scale = 0.3,
                                   .scaleVariation = 1,
                                   .scaleChange = 1,
                                   .facing = ParticleType::Facing::motion,
                                   .rotationVariation = 360,
                                   .spin = 100,
                                   .area = Bounds::around(sceneCentre, sceneArtSize)};
        shavings = &shavingsLayer.add<Emitter>({}, std::vector<ParticleType>{shaving});
        shavings->direction = -45;
        atCleanUp([this] { shavings->clear(); });
    }

    // Members are built in the order they are declared, so the hole is added first and the white
    // last; moving one changes the stacking.
    Image& hole = overlay("vm2_closeup_barrel_hole.jpg", {489, 294}, gameData.barrelDrilled);
    Group& shavingsLayer = addGroup();
    Emitter* shavings = nullptr;
    Image& crank = overlay("vm2_closeup_barrel_handle2.png", chuck);
    Image& body = overlay("vm2_closeup_barrel_handle1.png", chuck);
    Image& camera = overlay("vm2_closeup_barrel_polaroid.jpg", {554, 325});
    Image& flash = overlay("vm2_closeup_barrel_flash.jpg", {380, 107});
    Rectangle& whiteOut = addRectangle(sceneCentre, sceneArtSize, white);
};

} // namespace

std::unique_ptr<Scene> makeBarrel(Game& game) { return std::make_unique<Barrel>(game); }

} // namespace vellmoor
