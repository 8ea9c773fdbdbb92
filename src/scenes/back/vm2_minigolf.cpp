/*
 * Using the putter starts a stroke of fixed timing, and the angle of the blades when the ball
 * arrives picks the outcome. A covered hole sends the ball back to a newly drawn tee; an open one
 * saves the win and plays a chain of drop, roll to the cup, flag and sign. Each step of that chain
 * schedules the next and holds the scene busy meanwhile. The blades turn only while the balloons
 * are tied to the dam gate, and without that the hole stays covered.
 */
#include "scenes/back/BackSounds.hpp"
#include "scenes/back/Water.hpp"
#include "scenes/common/Place.hpp"

#include <algorithm>
#include <array>

namespace vellmoor {
namespace {

// The saved tee number counts from 1, so number 1 is the first entry here; tee() does the
// subtraction.
constexpr std::array<Vec2, 3> teeSpots{{{286, 489}, {316, 487}, {347, 484}}};
/// A blocked ball goes left as often as right.
constexpr std::array<Vec2, 4> bouncePoints{{{203, 300}, {203, 300}, {328, 280}, {346, 310}}};
constexpr Vec2 hole{255, 215};
constexpr Vec2 shadowOffset{0, 5};

/// Blades that have not turned at all hang straight over the hole.
bool bladesCoverHole(double rotation) {
    // Measures from each blade's tip to the hole. At rotation 0 one tip is at {254, 202}, about 13
    // from the hole, so it blocks. At 45 the nearest tips are more than 130 away and the ball
    // drops. A blade blocks within roughly 15 degrees either side of the hole, which leaves about
    // two thirds of each quarter turn open.
    constexpr Vec2 hub{254, 22};
    constexpr Vec2 blade{180, 0};
    constexpr double reach = 52;
    return std::ranges::any_of(std::array{0, 90, 180, 270}, [&](int angle) {
        return (hub + blade.rotated(rotation + angle) - hole).length() < reach;
    });
}

/// One stretch of the ball's way from the far side of the windmill to the cup.
struct Leg {
    Vec2 to;
    // Counted from the start of the whole roll, not from the end of the leg before.
    Duration start;
    Duration time;
    Ease ease = Ease::linear;
    /// For a hop, the y of its top.
    std::optional<double> peak;
};

// The first four legs join without a break: 0 to 250, to 750, to 1150, to 2850 ms. The ball then
// rests for 50 ms and rolls into the cup from 2900 to 3300 ms. rollToCup relies on these sums for
// its growth time and for the flag, so change them together.
constexpr Leg rollOut[]{
    {{580, 340}, 0ms, 250ms},
    {{625, 355}, 250ms, 500ms, Ease::linear, 320},
    {{650, 362}, 750ms, 400ms, Ease::linear, 348},
    {{720, 395}, 1150ms, 1700ms, Ease::outQuad},
    {{726, 430}, 2900ms, 400ms, Ease::inQuad},
};

/// One hole, under a windmill. The stroke is always the same; only its moment decides.
class MiniGolf : public Room {
public:
    explicit MiniGolf(Game& game) : Room(game, "vm2_minigolf_bg.jpg", MapLocation::miniGolf) {
        hear(crickets, 0.4);
        hear(frogs, 0.5);
        const bool turning = gameData.balloonsTiedToDamGate;
        waterwheel.show(turning);
        flagpole.anchor = {0, 1};
        flag.anchor = putter.anchor = {0.5, 0};

        Rectangle& green = hotspot("green", {300, 400}, {540, 400});
        green.corners = {.topLeft = {150, 0}, .bottomRight = {50, 0}, .topRight = {-250, 0}};
        green.onTap([this] {
            if (!gameData.holeInOneMade) useItem(invGolfPutter, Text::golfBallOnTee, [this] { swing(); });
        });
        describe("windmill", {250, 50}, {400, 300}, turning ? Text::windmillTurning : Text::windmillStill);
        describe("waterwheel", {750, 80}, {600, 300}, turning ? Text::windmillTurning : Text::waterwheelStill);
        zoomIn("sign", {60, 300}, {150, 200}, vm2_closeup_holeinone).corners = {.bottomRight = {-30, 0},
                                                                                .topRight = {30, 0}};
        wayBack({vm2_bridge});

        if (turning) {
            // Half a degree per frame brings the next blade to the same place after 180 frames.
            whileAlive.eachFrame([this] { blades.rotation += 0.5; });
            flow(*this, waterwheel, 15, 1000ms);
            loopWhileAlive("vm2_sfx_waterwheel");
        }
    }

private:
    [[nodiscard]] Vec2 tee() const { return teeSpots.at(gameData.minigolfTeeSpot - 1); }

    /// Animates the ball and its shadow alike. Returns the ball's animation.
    Animation roll(Vec2 to, Duration time, Duration delay = 0ms, Ease ease = Ease::linear) {
        // The shadow gets the same time, delay and ease, so it keeps its offset along the way.
        // Callers chain their follow-up on the ball's animation alone.
        animate(shadow, time).moveTo(to + shadowOffset).after(delay).ease(ease);
        return animate(ball, time).moveTo(to).after(delay).ease(ease);
    }

    void resizeBall(double size, Duration time, Duration delay = 0ms) {
        for (Image* part : {&ball, &shadow}) animate(*part, time).scaleTo(size).after(delay);
    }

    void swing() {
        constexpr Corners backswing{{5, 20}, {-10, 10}, {-10, 10}, {5, 20}};
        constexpr Corners followThrough{.bottomLeft = {10, -30}, .bottomRight = {10, -30}};

        hud.lowerInventory();
        playSFX("vm2_sfx_ball_putt");
        // The last stroke left the follow-through in the corners, and a bounce may have moved the
        // tee, so both are set afresh.
        putter.corners = {};
        putter.position = tee() - Vec2{45, 260};
        animate(putter, 200ms).fadeTo(1);
        // The putter draws back from 500 to 1000 ms, pauses, and is straight again at 1400 ms, the
        // moment the ball starts. The follow-through and fade last until 2000 ms; the ball arrives
        // at 2400 ms.
        animate(putter, 500ms).to(putter.corners, backswing).after(500ms).ease(Ease::inQuad);
        animate(putter, 200ms).to(putter.corners, {}).after(1200ms);
        animate(putter, 300ms).to(putter.corners, followThrough).after(1400ms).ease(Ease::outQuad);
        animate(putter, 300ms).fadeTo(0).after(1700ms);

        resizeBall(0.6, 600ms, 1400ms);
        // Where the turning blades stand as the ball arrives decides the putt, so nothing of it is saved before.
        roll(hole, 1000ms, 1400ms).holdingBusy().then(onceShown([this] {
            if (bladesCoverHole(blades.rotation)) bounceBack();
            else drop();
        }));
    }

    void bounceBack() {
        // The new tee is stored before the animations, because tee() below must already give the
        // place where the ball comes to rest. The draw can repeat the old spot.
        remember(gameData.minigolfTeeSpot, engine.random.between(1, teeSpots.size()));

        playSFX("vm2_sfx_ball_hits_windmill");
        roll(engine.random.pick(bouncePoints), 400ms).then([this] { playSFX("vm2_sfx_ball_hits_side"); });
        resizeBall(1, 400ms, 400ms);
        roll(tee(), 1400ms, 400ms, Ease::outQuad).holdingBusy();
    }

    void drop() {
        // The win is saved before its animations, so leaving early does not lose it: the next
        // visit starts without ball and shadow.
        useUp(invGolfPutter, Hint::makeHoleInOne, gameData.holeInOneMade);

        playSFX("vm2_sfx_ball_success");
        roll({253, 205}, 250ms, 0ms, Ease::outQuad);
        for (Image* part : {&ball, &shadow}) animate(*part, 250ms).scaleTo(0.5).fadeTo(0).ease(Ease::outQuad);
        // The ball has vanished after 250 ms, so it is out of sight for a full second before it
        // reappears.
        after(1250ms, [this] { rollToCup(); }).holdingBusy();
    }

    void rollToCup() {
        ball.position = {552, 310};
        shadow.position = {552, 305};
        for (Image* part : {&ball, &shadow}) {
            // The drop left both parts faded out and at half size, so they are shown and rescaled
            // before the roll.
            part->show();
            part->setScale(0.7);
        }
        resizeBall(1, 2850ms);
        for (const Leg& leg : rollOut) {
            if (leg.peak) hop(leg);
            else roll(leg.to, leg.time, leg.start, leg.ease);
        }
        after(3300ms, [this] { strikeFlag(); }).holdingBusy();
    }

    void hop(const Leg& leg) {
        const Duration half = leg.time / 2;
        // The shadow runs straight along the ground while the ball's x and y move apart from each
        // other. In the first hop the ball climbs from y 340 to 320 in 250 ms, slowing, then falls
        // to 355 in the next 250 ms, gathering speed.
        animate(shadow, leg.time).moveTo(leg.to + shadowOffset).after(leg.start);
        animate(ball, leg.time).xTo(leg.to.x).after(leg.start);
        animate(ball, half).yTo(*leg.peak).after(leg.start).ease(Ease::outQuad);
        animate(ball, half).yTo(leg.to.y).after(leg.start + half).ease(Ease::inQuad);
    }

    void strikeFlag() {
        animate(flagpole, 100ms).rotateTo(0.5);
        animate(flagpole, 1000ms).rotateTo(0).after(100ms).ease(Ease::outElastic);
        animate(flag, 100ms).xTo(760).rotateTo(-5);
        animate(flag, 1000ms).xTo(755).after(100ms).ease(Ease::outElastic);
        animate(flag, 2000ms).rotateTo(0).after(100ms).ease(Ease::outElastic);
        after(1100ms, [this] { lightSign(); }).holdingBusy();
    }

    void lightSign() {
        playSFX("vm2_sfx_light_sign");
        signLights.show();
        // One blink: dark at 150 ms, fully lit again at 250 ms.
        animate(signLights, 50ms).fadeTo(0).after(100ms);
        animate(signLights, 50ms).fadeTo(1).after(200ms);
    }

    Sprite& waterwheel = add<Sprite>({858, 104}, Sheet{"vm2_imagesheet_minigolf_ww.jpg", {254, 254}});
    Image& signLights = overlay("vm2_minigolf_lights.jpg", {66, 273}, gameData.holeInOneMade&& housePowered());
    Image& blades = addImage("vm2_minigolf_blades.png", {254, 18});
    Image& flagpole = addImage("vm2_minigolf_flagpole.png", {736, 414});
    Image& flag = addImage("vm2_minigolf_flag.png", {755, 33});
    Group& course = maskedGroup("vm2_minigolf_ballmask.jpg");
    // The shadow is added before the ball so that the ball is drawn over it.
    Image& shadow = overlay(course, "vm2_minigolf_ballshadow.png", tee() + shadowOffset, !gameData.holeInOneMade);
    Image& ball = overlay(course, "vm2_minigolf_ball.png", tee(), !gameData.holeInOneMade);
    Image& putter = overlay("vm2_minigolf_putter.png", {});
};

} // namespace

std::unique_ptr<Scene> makeMiniGolf(Game& game) { return std::make_unique<MiniGolf>(game); }

} // namespace vellmoor
