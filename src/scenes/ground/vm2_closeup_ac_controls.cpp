#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The air-conditioning unit's lever. Thrown right it sends the air to the hall's register, thrown left up to the
/// landing's; a lamp on each side says which. It works with the power off too, though no air blows then.
class AirConditioningControls : public CloseUp {
public:
    explicit AirConditioningControls(Game& game) : CloseUp(game, "vm2_closeup_ac_controls_bg.jpg") {
        for (Image* half : {&backHalf, &frontHalf}) {
            half->anchor = {0.5, 0.8};
            place(*half, atFoyer());
        }
        describe("unit", sceneCentre, sceneArtSize, Text::airConditioner);
        hotspot("lever", sceneCentre, {300, 500}).onTap([this] { throwLever(); });
    }

private:
    struct Throw {
        double angle;
        double x;
    };
    static constexpr Throw toFoyer{33, 475};
    static constexpr Throw toLanding{-30, 489};
    static constexpr double pivotY = 431;

    [[nodiscard]] bool atFoyer() const { return gameData.acAirflowVent == 1; }
    static void place(Image& half, bool foyer) {
        const Throw& lever = foyer ? toFoyer : toLanding;
        half.rotation = lever.angle;
        half.position = {lever.x, pivotY};
    }

    void throwLever() {
        const bool toTheFoyer = !atFoyer();
        remember(gameData.acAirflowVent, toTheFoyer ? 1 : 2);
        playSFX("vm2_sfx_switch_ac");

        const Throw& lever = toTheFoyer ? toFoyer : toLanding;
        for (Image* half : {&backHalf, &frontHalf})
            animate(*half, 500ms).rotateTo(lever.angle).xTo(lever.x).ease(Ease::outQuad);
        Image& goingOut = toTheFoyer ? leftLamp : rightLamp;
        Image& comingOn = toTheFoyer ? rightLamp : leftLamp;
        animate(goingOut, 400ms).fadeTo(0);
        // The new lamp catches, drops out once, and holds.
        animate(comingOn, 50ms).fadeTo(1).after(500ms);
        animate(comingOn, 50ms).fadeTo(0).after(550ms);
        animate(comingOn, 100ms).fadeTo(1).after(600ms).holdingBusy();
    }

    Image& rightLamp = overlay("vm2_closeup_ac_controls_right.jpg", {720, 244}, atFoyer());
    Image& leftLamp = overlay("vm2_closeup_ac_controls_left.jpg", {238, 244}, !atFoyer());
    Group& slot = maskedGroup("vm2_closeup_ac_controls_mask.jpg");
    Image& backHalf = slot.addImage(inThisLight("vm2_closeup_ac_controls_lever2.png"));
    Image& frontHalf = addImage(inThisLight("vm2_closeup_ac_controls_lever1.png"));
};

} // namespace

std::unique_ptr<Scene> makeAirConditioningControls(Game& game) {
    return std::make_unique<AirConditioningControls>(game);
}

} // namespace vellmoor
