#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// Outside, at night: the eye climbs the house's wall to the turret, and the beam from the attic bursts out of its
/// window towards the lab. Then the lab's side of it.
class Turret : public Place {
public:
    explicit Turret(Game& game) : Place(game, "vm2_closeup_turret_bg1.jpg") {
        hear(crickets, 0.3);
        // With the power off, the house's windows are dark.
        if (!housePowered()) {
            background.setPicture("vm2_closeup_turret_bg1.dark.jpg");
            turret.setPicture("vm2_closeup_turret_bg2.dark.jpg");
            shot.setPicture("vm2_closeup_turret_laser.dark.jpg");
        }
        after(1000ms, [this] { panUp(); }).holdingBusy();
    }

private:
    static constexpr double storey = 726;

    void panUp() {
        animate(background, 3000ms).yTo(sceneCentre.y + storey).ease(Ease::inOutQuad);
        animate(turret, 3000ms).yTo(sceneCentre.y).ease(Ease::inOutQuad).holdingBusy().then([this] { fire(); });
    }

    /// The beam stutters twice as it finds the window, then holds.
    void fire() {
        playSFX("vm2_sfx_turret_shot");
        animate(shot, 50ms).fadeTo(1).after(200ms);
        animate(shot, 50ms).fadeTo(0).after(300ms);
        animate(shot, 50ms).fadeTo(1).after(400ms);
        after(1400ms, [this] { leave(vm2_outsidelab); }).holdingBusy();
    }

    Image& turret = addImage("vm2_closeup_turret_bg2.jpg", {sceneCentre.x, sceneCentre.y - storey}, sceneArtSize);
    Image& shot = overlay("vm2_closeup_turret_laser.jpg", {170, 395});
};

} // namespace

std::unique_ptr<Scene> makeTurret(Game& game) { return std::make_unique<Turret>(game); }

} // namespace vellmoor
