/*
 * A cutscene run by four timers that the constructor starts: the bed darkens with water, the
 * plants shoot up, the potatoes push out and the scene leaves for the window. The steps overlap
 * and do not wait for one another, so their delays have to be tuned together.
 */
#include "scenes/back/Water.hpp"
#include "scenes/common/Effects.hpp"
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// What the mended downspout does, far below: water soaks the bed, and potatoes shoot up.
class GardenGrow : public CloseUp {
public:
    explicit GardenGrow(Game& game) : CloseUp(game, "vm2_closeup_gardendry_bg.jpg") {
        hear(crickets, 0.2);
        wetBed.filter = Filter::linearWipe({1, 0}, 0.1, 0);
        // With the anchor at the bottom centre, the y of the plants is that of their foot, and
        // they grow from there.
        plants.anchor = {0.5, 1};
        addGardenDrip(*this);

        after(1000ms, [this] { soak(); });
        after(3000ms, [this] { sprout(); });
        after(3500ms, [this] { heavePotatoes(); });
        after(6000ms, [this] { leave(vm2_outsidewindow); }).holdingBusy();
    }

private:
    void soak() {
        playSFX("vm2_sfx_garden_grow");
        animate(wetBed, 2000ms).to(wetBed.filter.amount, 1).ease(Ease::inOutQuad);
    }

    void sprout() {
        constexpr Corners bent{.topLeft = {-200, 0}, .topRight = {-200, 0}};
        // Height and bend run side by side. The foot rises from 1150 to 644, then springs to 544,
        // while the top is dragged 200 to the left for 500 ms and then swings back upright.
        animate(plants, 1600ms).yTo(644).ease(Ease::inQuad);
        animate(plants, 2000ms).yTo(544).after(1600ms).ease(Ease::outElastic);
        animate(plants, 500ms).to(plants.corners, bent).ease(Ease::inQuad);
        animate(plants, 2500ms).to(plants.corners, {}).after(500ms).ease(Ease::outElastic);
    }

    void heavePotatoes() {
        // The potatoes shake inside the heap while the heap itself rises, so the two motions act
        // on different objects. The callback keeps its own copy of the timer to end the shaking
        // after the rise.
        const Timer trembling = shake(*this, potatoes, 1.5);
        animate(heap, 2000ms).yTo(-251).ease(Ease::inOutQuad).then([trembling] { trembling.cancel(); });
    }

    Image& wetBed = addImage("vm2_closeup_gardendrytowet_bg.jpg", sceneCentre, sceneArtSize);
    Group& aboveGround = maskedGroup("vm2_closeup_gardendrytowet_potatogroupmask.jpg");
    Image& plants = aboveGround.addImage("vm2_closeup_gardendrytowet_plants.png", {503, 1150});
    Group& heap = aboveGround.addGroup();
    Image& potatoes = heap.addImage("vm2_closeup_gardendrytowet_potatoes.png", {469, 700});
};

} // namespace

std::unique_ptr<Scene> makeGardenGrow(Game& game) { return std::make_unique<GardenGrow>(game); }

} // namespace vellmoor
