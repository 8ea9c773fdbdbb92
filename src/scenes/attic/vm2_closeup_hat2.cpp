#include "engine/Emitter.hpp"
#include "hud/Game.hpp"
#include "scenes/attic/StarRing.hpp"
#include "scenes/common/Place.hpp"

#include <fmt/format.h>

namespace vellmoor {
namespace {

struct Star {
    Vec2 glow;
    Vec2 centre;
};

/// Clockwise from the one on the right, as the ring is numbered.
constexpr std::array<Star, StarRing::stars> ring{{
    {{870, 307}, {870, 310}},
    {{721, 497}, {720, 500}},
    {{501, 556}, {500, 560}},
    {{245, 512}, {245, 515}},
    {{83, 306}, {82, 310}},
    {{244, 116}, {243, 117}},
    {{501, 72}, {500, 78}},
    {{737, 130}, {735, 130}},
}};

constexpr double starRadius = 30;

/// A layer over the whole screen, HUD and all, in the screen's own pixels. It goes with the scene that owns it.
class ScreenLayer {
public:
    explicit ScreenLayer(Engine& engine) : layer(engine.stage.root.addGroup()) {}
    ScreenLayer(const ScreenLayer&) = delete;
    ScreenLayer& operator=(const ScreenLayer&) = delete;
    ~ScreenLayer() { layer.remove(); }

    Group& layer;
};

/// Inside the magician's hat: a ring of eight stars on the brim. The finger traces five of them, trailing sparkles,
/// and in the order that the fed fish swam to them they open the way for the bunny.
class HatStars : public CloseUp {
public:
    explicit HatStars(Game& game) : CloseUp(game, "vm2_closeup_hat2_bg.jpg") {
        tracer.onTouch([this](const Touch& touch) {
            if (engine.busy) return true;
            if (touch.began()) touchDown(touch.position);
            else if (touch.moved() && tracing) follow(touch.position);
            else if (touch.ended()) lift();
            return true;
        });
        atCleanUp([this] {
            endTrace();
            sparkles.clear();
        });
    }

private:
    static constexpr double tracingScale = 0.03;
    /// How near the screen's edges the tracer may come, in its pixels.
    static constexpr double edge = 50;

    std::array<Image*, StarRing::stars> addGlows() {
        std::array<Image*, StarRing::stars> made{};
        for (std::size_t index = 0; index < ring.size(); ++index) {
            made.at(index) = &overlay("vm2_closeup_hat2_starglow.png", ring.at(index).glow);
            made.at(index)->blend = Blend::add;
        }
        return made;
    }

    std::array<Circle*, StarRing::stars> addCircles() {
        std::array<Circle*, StarRing::stars> made{};
        for (std::size_t index = 0; index < ring.size(); ++index)
            made.at(index) = &roundHotspot(fmt::format("star{}", index + 1), ring.at(index).centre, starRadius);
        return made;
    }

    // The tracer lies over the whole view until a finger comes down; then it shrinks to the fingertip and follows it
    // on the layer above the screen.

    void touchDown(Vec2 finger) {
        tracer.takeFocus();
        tracer.moveInto(above.layer);
        tracer.setScale(tracingScale);
        tracer.position = finger;
        tracing = true;
        sparkles.source = finger;
        sparkles.start();
        lightTouchedStar();
    }

    void follow(Vec2 finger) {
        sparkles.source = finger;
        tracer.takeFocus();
        const Vec2 screen = game.screen.size;
        tracer.position = {std::clamp(finger.x, edge, screen.x - edge), std::clamp(finger.y, edge, screen.y - edge)};
        lightTouchedStar();
        judge();
    }

    void lift() {
        sparkles.stop();
        endTrace();
        judge();
    }

    void restTracer() {
        tracer.setScale(1);
        tracer.position = sceneCentre;
    }

    void endTrace() {
        if (tracer.parent() != this) tracer.moveInto(*this);
        restTracer();
        tracing = false;
        tracer.releaseFocus();
    }

    /// On the screen, since the tracer and the stars lie in different layers.
    [[nodiscard]] static double stageRadius(const Node& node, double radius) {
        return (node.toStage({radius, 0}) - node.toStage()).length();
    }

    [[nodiscard]] bool touches(const Node& circle) const {
        const double reach = stageRadius(circle, starRadius) + stageRadius(tracer, tracerRadius);
        return (circle.toStage() - tracer.toStage()).length() < reach;
    }

    /// One star at most in each event: the lowest-numbered of those that the tracer touches.
    void lightTouchedStar() {
        for (int star = 1; star <= StarRing::stars; ++star) {
            if (!stars.canLight(star) || !touches(*circles.at(star - 1))) continue;
            playSFX("vm2_sfx_light_star");
            stars.light(star);
            glows.at(star - 1)->show();
            return;
        }
    }

    void judge() {
        switch (stars.judge(gameData.magicFishFed)) {
        case StarRing::Verdict::notYet: return;
        case StarRing::Verdict::solved: solve(); return;
        case StarRing::Verdict::wrong: fadeOut(); return;
        }
    }

    void solve() {
        remember(gameData.hatStarPuzzleSolved);
        markHintDone(Hint::traceStars);
        updateInventory(invMagicFishFood, removeAndClose);
        updateInventory(invMagicFishSuperItem, invMagicFish);
        sparkles.stop();
        endTrace();
        after(500ms, [this] {
            playSFX("vm2_sfx_solved_magic_hat");
            leave(vm2_closeup_hat1);
        }).holdingBusy();
    }

    /// A wrong five go dark together, and the ring is ready for another try.
    void fadeOut() {
        endTrace();
        sparkles.stop();
        stars.clear();
        for (Image* glow : glows) animate(*glow, 400ms).fadeTo(0);
        holdBusyFor(400ms);
    }

    static Emitter& makeSparkles(Group& layer, double retinaMultiplier) {
        const double side = 64 * retinaMultiplier;
        const ParticleType sparkle{.picture = "vm2_particle_sparkle.png",
                                   .size = {side, side},
                                   .blend = Blend::add,
                                   .perSecond = 10,
                                   .duration = 99999ms,
                                   .life = 2000ms,
                                   .radius = 10,
                                   .speed = 50,
                                   .speedVariation = 100,
                                   .spread = 360,
                                   .weight = 0.1,
                                   .alpha = 0,
                                   .alphaVariation = 0.25,
                                   .fadeIn = 8,
                                   .fadeOut = 1,
                                   .fadeOutAfter = 200ms,
                                   .scale = 0.01,
                                   .scaleVariation = 0.5,
                                   .scaleChange = 0.5,
                                   .rotationVariation = 360,
                                   .spin = 40};
        return layer.add<Emitter>({}, std::vector<ParticleType>{sparkle});
    }

    std::array<Image*, StarRing::stars> glows = addGlows();
    std::array<Circle*, StarRing::stars> circles = addCircles();
    /// As wide as the screen, so that at rest it covers the whole view; on the finger it is 3 % of that.
    const double tracerRadius = game.screen.size.x;
    Circle& tracer = roundHotspot("tracer", sceneCentre, tracerRadius);
    StarRing stars;
    bool tracing = false;
    ScreenLayer above{engine};
    Emitter& sparkles = makeSparkles(above.layer, game.screen.retinaMultiplier);
};

} // namespace

std::unique_ptr<Scene> makeHatStars(Game& game) { return std::make_unique<HatStars>(game); }

} // namespace vellmoor
