/*
 * Runs the car close-up in three steps kept in gameData: the tire goes on the hub, the jack lets
 * the car down, and the jack can then be taken. Taps on the hub and the jack test those flags, and
 * letDown() plays the table of strokes as overlapping animations. The image members read the same
 * flags, so a scene built later opens at the stage already reached.
 */
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// Where one stroke of the jack's handle leaves things.
struct Stroke {
    double postY;
    // Shared by the tire and the undercarriage, so that they sink together; y grows downward.
    double wheelY;
    double bodyY;
    double shadow;
    Duration postTime = 500ms;
    Duration tireTime = 900ms;
    Ease tireEase = Ease::outBounce;
};

/// With the last, the tire meets the ground and the post runs free.
constexpr auto strokes = std::to_array<Stroke>({
    {360, 220, 240, 0.25},
    {380, 240, 260, 0.5},
    {400, 260, 280, 0.75},
    {440, 280, 300, 1, 1000ms, 500ms, Ease::inQuad},
});

/// The jacked-up car. With its tire back on it can be let down, which frees the jack.
class WheelWell : public CloseUp {
public:
    explicit WheelWell(Game& game) : CloseUp(game, "vm2_closeup_wheelwell_bg.jpg") {
        hear(crickets, 0.3); // The level outside the garage.
        undercarriage.setMask("vm2_closeup_wheelwell_carmask.jpg", {0, 20});
        jack.show(!gameData.carJackTaken);
        postWell.setMask("vm2_closeup_wheelwell_jackmask.jpg", {480, 340});
        handle.anchor.x = 0.9;
        handle.rotation = handleAtRest;

        hotspot("hub", {640, 250}, {400, 400}).onTap([this] {
            if (!gameData.carTireMounted) useItem(invTire, Text::hubBare, [this] { mountTire(); });
        });
        hotspot("jack", {300, 450}, {400, 350}).onTap([this] {
            // A tap falls through to the first step still open: without the tire there is only a
            // text, the first tap after mounting lowers the car, and later ones take the jack.
            if (!gameData.carTireMounted) popText(Text::jackHoldsCar);
            else if (firstTime(gameData.carLoweredOffJack)) letDown();
            else if (takeItem(gameData.carJackTaken, invCarJack, Text::carJackTaken)) jack.hide();
        });
    }

private:
    static constexpr double handleAtRest = 22;

    [[nodiscard]] bool isDown() const { return gameData.carLoweredOffJack; }

    void mountTire() {
        useUp(invTire, Hint::mountTire, gameData.carTireMounted);

        playSFX("vm2_sfx_place_carwheel");
        tire.show();
        // Starts 20 above its place on the hub and springs down to it.
        tire.position.y = 190;
        animate(tire, 1200ms).yTo(210).ease(Ease::outElastic);
    }

    void letDown() {
        playSFX("vm2_sfx_lower_carjack");
        // mountTire() does not hold the busy state, so its 1200 ms spring may still be pulling the
        // tire to 210 when the jack is tapped.
        cancelAnimationsOf(tire);
        Duration start = 0ms;
        // The strokes start at 0, 1000, 2000 and 3000 ms. Only the handle's return holds the busy
        // state, so that ends at 4000 ms, while the body's last move runs from 3200 to 5400 ms.
        for (const Stroke& stroke : strokes) {
            animate(handle, 500ms).rotateTo(-10).after(start).ease(Ease::inQuad);
            animate(handle, 500ms).rotateTo(handleAtRest).after(start + 500ms).ease(Ease::outQuad).holdingBusy();
            animate(post, stroke.postTime).yTo(stroke.postY).after(start).ease(Ease::inQuad);
            animate(tire, stroke.tireTime).yTo(stroke.wheelY).after(start).ease(stroke.tireEase);
            animate(undercarriage, 2000ms).yTo(stroke.wheelY).after(start + 200ms).ease(Ease::outElastic);
            animate(body, 2200ms).yTo(stroke.bodyY).after(start + 200ms).ease(Ease::outElastic);
            animate(shadow, 500ms).fadeTo(stroke.shadow).after(start);
            start += 1000ms;
        }
    }

    Image& shadow = overlay("vm2_closeup_wheelwell_shadow.jpg", sceneCentre, isDown());
    Image& undercarriage = addImage("vm2_closeup_wheelwell_undercarriage.jpg", {480, isDown() ? 280 : 210});
    Image& tire =
        masked(overlay("vm2_closeup_wheelwell_tire.jpg", {480, isDown() ? 280 : 210}, gameData.carTireMounted),
               "vm2_closeup_wheelwell_carmask3.jpg");
    Image& body = masked(addImage("vm2_closeup_wheelwell_car.jpg", {480, isDown() ? 280 : 220}),
                         "vm2_closeup_wheelwell_carmask2.jpg");
    // The jack's parts are added to this group, so it must stay declared before them, as postWell
    // must before post: members are initialised in that order.
    Group& jack = addGroup();
    Image& base = jack.addImage("vm2_closeup_wheelwell_jack1.png", {247, 500});
    Image& handle = jack.addImage("vm2_closeup_wheelwell_jack2.png", {454, 465});
    Group& postWell = jack.addGroup();
    Image& post = postWell.addImage("vm2_closeup_wheelwell_jack3.png", {400, isDown() ? 440 : 340});
};

} // namespace

std::unique_ptr<Scene> makeWheelWell(Game& game) { return std::make_unique<WheelWell>(game); }

} // namespace vellmoor
