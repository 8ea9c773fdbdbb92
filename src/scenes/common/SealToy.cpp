#include "scenes/common/SealToy.hpp"

#include <fmt/format.h>

namespace vellmoor {
namespace {

constexpr Duration turn = 12000ms;
/// The wheel turns an eighth, from one ball to the next, in this time; each seal nods once in it.
constexpr Duration beat = 1500ms;
/// The right seal nods this long after the left one.
constexpr Duration answer = 1000ms;
constexpr Duration dip = 200ms;

/// The balls each seal meets in turn, one a nod, as the wheel carries them past.
constexpr std::array leftBumps{2, 1, 8, 7, 6, 5, 4, 3};
constexpr std::array rightBumps{7, 6, 5, 4, 3, 2, 1, 8};
constexpr int cueBallPlace = 7;

} // namespace

SealToy::SealToy(GameScene& scene, const Layout& layout, bool cueBallIn)
    : scene(scene), motion(scene.engine), volume(layout.volume) {
    const auto picture = [&layout](std::string_view part) { return fmt::format("{}_{}.png", layout.art, part); };
    for (const Vec2 at : layout.gearShadows) {
        Image& shadow = scene.addImage(picture("gearshadow"), at);
        shadow.alpha = 0.6;
        gearShadows.push_back(&shadow);
    }
    for (const Vec2 at : layout.gears) gears.push_back(&scene.addImage(picture("gear"), at));

    // Both seals stand on a bottom corner, the left one mirrored to face its partner, and nod about it.
    leftSeal = &scene.addImage(picture("seal"), layout.leftSeal);
    leftSeal->anchor = {0, 1};
    leftSeal->scale = {-1, 1};
    rightSeal = &scene.addImage(picture("seal"), layout.rightSeal);
    rightSeal->anchor = {0, 1};

    wheel = &scene.addGroup(layout.wheel);
    Image& shadow = wheel->addImage(picture("wheel"), layout.wheelShadowOffset);
    shadow.setScale(0.95);
    shadow.alpha = layout.wheelShadowAlpha;
    for (int number = 1; number <= 8; ++number) {
        Group& holder = wheel->addGroup(layout.balls[static_cast<std::size_t>(number - 1)]);
        Group& swing = holder.addGroup();
        const auto hang = [&swing](const std::string& name) -> Image& {
            Image& ball = swing.addImage(name);
            ball.anchor = {0.5, 0};
            return ball;
        };
        if (number == cueBallPlace) {
            emptyPlace = &hang(picture("ball7empty"));
            cueBall = &hang(picture("ball7"));
            emptyPlace->show(!cueBallIn);
            cueBall->show(cueBallIn);
        } else {
            hang(picture(fmt::format("ball{}", number)));
        }
        balls.push_back({holder, swing});
    }
    wheel->addImage(picture("wheel"));
    bracket = &scene.addImage(picture("frontbracket"), layout.bracket);
}

void SealToy::start() {
    running = true;
    cycle();
}

void SealToy::stop() {
    running = false;
    motion.cancelAll();
}

void SealToy::fillCueBall() {
    emptyPlace->hide();
    cueBall->show();
}

void SealToy::dim() {
    for (Image* seal : {leftSeal, rightSeal}) seal->filter = Filter::desaturate(0.6);
    for (const Ball& hanging : balls)
        for (const auto& child : hanging.swing.children()) {
            if (child.get() == emptyPlace) continue;
            auto& ball = static_cast<Image&>(*child);
            ball.filter = Filter::desaturate(0.3);
            if (ball.isShown()) ball.alpha = 0.7;
        }
}

void SealToy::cycle() {
    if (!running) return;
    // One turn of the wheel: the balls keep hanging upright as it carries them round, and the gears mesh with it.
    wheel->rotation = 0;
    motion.animate(*wheel, turn).rotateTo(360).then([this] { cycle(); });
    for (const Ball& hanging : balls) {
        hanging.holder.rotation = 0;
        motion.animate(hanging.holder, turn).rotateTo(-360);
    }
    for (std::size_t gear = 0; gear < gears.size(); ++gear) {
        const double way = gear % 2 == 0 ? 360 : -360;
        for (Image* part : {gears[gear], gearShadows[gear]}) {
            part->rotation = 0;
            motion.animate(*part, turn).rotateTo(way);
        }
    }
    for (int k = 0; k < 8; ++k) {
        motion.after(beat * k, [this, k] { nod(*leftSeal, 15, k); });
        motion.after(answer + beat * k, [this, k] { nod(*rightSeal, -15, k); });
    }
}

void SealToy::nod(Image& seal, double angle, int nodNumber) {
    const bool left = &seal == leftSeal;
    const auto index = static_cast<std::size_t>(nodNumber);
    motion.animate(seal, dip).rotateTo(angle).ease(Ease::inQuad).then([=, this, &seal] {
        // The nose meets the ball passing it just as the head dips lowest.
        if (left) bump(ballNumber(leftBumps[index]), -40, 150ms);
        else bump(ballNumber(rightBumps[index]), 60, 200ms);
        scene.playSFX("vm2_sfx_seals", volume);
        motion.animate(seal, 1300ms).rotateTo(0).ease(Ease::outBounce);
    });
}

void SealToy::bump(const Ball& ball, double angle, Duration time) {
    motion.animate(ball.swing, time).rotateTo(angle).then([this, &swing = ball.swing] {
        motion.animate(swing, 2000ms).rotateTo(0).ease(Ease::outElastic);
    });
}

} // namespace vellmoor
