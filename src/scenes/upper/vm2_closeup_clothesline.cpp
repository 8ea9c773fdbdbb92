#include "scenes/common/Place.hpp"
#include "scenes/upper/BalconyBirds.hpp"

namespace vellmoor {
namespace {

/// The balcony's end of the pulley clothesline, with an empty axle where the pulley should turn. Fitted with the
/// tricycle wheel, its pedal winds the loop in and brings the red sock up from the far pole.
class Clothesline : public CloseUp {
public:
    explicit Clothesline(Game& game) : CloseUp(game, "vm2_closeup_clothesline_bg.jpg") {
        hear(crickets, 0.2);
        hear(balconyBirds, 0.2, 1000ms, 4000ms);
        layStrand(upper, {-500, 100, 700, 1300});
        layStrand(lower, {0, 600, 1200});
        overlay(wheel, "vm2_closeup_clothesline_wheel.png", {}, true);
        overlay(arm, "vm2_closeup_clothesline_wheelarm.png", {}, true);
        showPulley(gameData.clotheslinePulleyFitted);
        sock.anchor = {0.5, 0.2};
        sock.rotation = 80;
        sock.alpha = 0;
        everywhere("line").onTap([this] { tap(); });
    }

private:
    /// A strand is a row of pieces, so that it can slide along itself as the loop runs over the wheel.
    void layStrand(Group& strand, std::initializer_list<double> pieces) {
        for (const double x : pieces) strand.addImage("vm2_closeup_clothesline_line.jpg", {x, 0}).anchor = {0, 0.5};
    }

    /// Each strand comes up from the far pole to the top or the bottom of the pulley: into the groove of the wheel's
    /// rim once it is on, or else onto the bare axle, over which the loop hangs.
    void showPulley(bool fitted) {
        wheel.show(fitted);
        arm.show(fitted);
        aim(upper, fitted ? Vec2{685, 110} : Vec2{685, 238});
        aim(lower, fitted ? Vec2{685, 400} : Vec2{685, 272});
    }

    static void aim(Group& strand, Vec2 meets) { strand.rotation = (meets - strand.position).angle(); }
    static Vec2 along(const Group& strand, double distance) {
        return strand.position + Vec2{distance, 0}.rotated(strand.rotation);
    }

    void tap() {
        if (gameData.clotheslineReeledIn) return;
        if (gameData.clotheslinePulleyFitted) windIn();
        else if (isSelected(invUtilityKnife)) popText(Text::dontCutClothesline);
        else useItem(invTricycleWheel, Text::clotheslineNoPulley, [this] { fitPulley(); });
    }

    void fitPulley() {
        playSFX("vm2_sfx_place_tricycle_wheel");
        useUp(invTricycleWheel, gameData.clotheslinePulleyFitted);
        showPulley(true);
    }

    /// Two turns of the pedal. The upper strand runs down to the left and the lower one up to the right, as a loop
    /// over a pulley does, and the sock comes swinging up on the lower one.
    void windIn() {
        remember(gameData.clotheslineReeledIn);
        playSFX("vm2_sfx_wind_clothesline");
        sock.alpha = 1;
        constexpr Duration winding = 4000ms;
        animate(wheel, winding).rotateTo(-720).ease(Ease::inOutQuad);
        animate(arm, winding).rotateTo(-720).ease(Ease::inOutQuad);
        animate(pedal, winding).rotateTo(720).ease(Ease::inOutQuad);
        animate(sock, winding).moveTo({450, 500}).ease(Ease::inOutQuad);
        animate(sock, 3000ms).rotateTo(0).after(1000ms).ease(Ease::outElastic);
        animate(upper, winding).moveTo(along(upper, -975)).ease(Ease::inOutQuad);
        animate(lower, winding).moveTo(along(lower, 880)).ease(Ease::inOutQuad).holdingBusy().then([this] {
            leave(vm2_balcony);
        });
    }

    Group& line = maskedGroup("vm2_closeup_clothesline_mask2.jpg");
    Group& upper = line.addGroup({-100, 478});
    Group& lower = line.addGroup({-890, 1045});
    Group& wheel = maskedGroup("vm2_closeup_clothesline_mask1.jpg").addGroup({685, 255});
    Group& arm = addGroup({685, 255});
    Image& pedal = overlay(arm, "vm2_closeup_clothesline_pedal.png", {-25, 60}, true);
    /// Out of sight below the picture, at the line's far end, until the line comes in.
    Image& sock = overlay("vm2_closeup_clothesline_sock.png", {-200, 780}, true);
};

} // namespace

std::unique_ptr<Scene> makeClothesline(Game& game) { return std::make_unique<Clothesline>(game); }

} // namespace vellmoor
