#include "engine/Emitter.hpp"
#include "frontend/ClosingScene.hpp"
#include "hud/Game.hpp"
#include "scenes/common/Effects.hpp"

namespace vellmoor {
namespace {

/// Smoke pouring from the rocket's tail and falling away behind it.
ParticleType exhaust() {
    return {.picture = "vm2_particles_smoke.png",
            .size = {64, 64},
            .blend = Blend::screen,
            .perSecond = 15,
            .duration = 999000ms,
            .life = 2000ms,
            .radius = 15,
            .weight = 1,
            .fadeOut = 1,
            .fadeOutAfter = 750ms,
            .scale = 0.25,
            .scaleVariation = 0.15,
            .scaleChange = 1,
            .rotationVariation = 360,
            .spin = 20};
}

/// Grandpa's last invention stands on its pad at dawn. One more press of Continue, and it is off to the moon; then the
/// story is over, and a new one can begin.
class Ending10 : public ClosingScene {
public:
    explicit Ending10(Game& game) : ClosingScene(game, 7000ms) {
        button.toFront();
        smokeRing.hide();
        smokeRing.setScale(0.1);
        flare.anchor = {0.5, 0};
        flare.hide();
        flare.scale = {0.1, 0.2};
        rocket.setScale(0.6);
        popText(Text::oneMoreInvention, {.fadeIn = true, .delay = 2000ms, .hold = true});
        cameraMove = animate(launch, 10000ms).moveTo({480, 20}).scaleTo(0.7).after(500ms).ease(Ease::inOutQuad);
    }

private:
    static constexpr Duration fadeAway = 300ms;

    void goOn() override {
        cancelAnimationsOf(button.caption);
        cancelAnimationsOf(button.lit);
        animate(button.caption, fadeAway).fadeTo(0);
        hud.releaseText();
        animate(button.lit, fadeAway).fadeTo(0).holdingBusy().then([this] { ignite(); });
    }

    void ignite() {
        playSFX("vm2_sfx_rocket");
        rumble = shake(*this, rocket, 1);
        animate(smokeRing, 200ms).fadeTo(1);
        animate(smokeRing, 1200ms).scaleTo(2).ease(Ease::outQuad);
        animate(smokeRing, 400ms).fadeTo(0).after(800ms);
        animate(flare, 200ms).fadeTo(1).yTo(150);
        animate(flare, 1000ms).to(flare.scale.x, 0.6).ease(Ease::inOutQuad).holdingBusy().then([this] { liftOff(); });
    }

    void liftOff() {
        cameraMove.cancel();
        // The camera follows the rocket up into the sky.
        animate(launch, 1000ms).xTo(480).scaleTo(0.7).ease(Ease::outQuad);
        animate(launch, 3000ms).yTo(520).ease(Ease::inOutQuad);
        animate(flare, 1000ms).scaleTo(1).yTo(-100);
        animate(flare, 400ms).fadeTo(0);
        smoke.start();
        animate(rocket, 2800ms).scaleTo(2).ease(Ease::inQuad);
        animate(rocketGroup, 2800ms).rotateTo(10).after(400ms);
        animate(rocketGroup, 2800ms).yTo(-2500).ease(Ease::inQuad).holdingBusy().then([this] { goneToTheMoon(); });
    }

    /// The story is over: a game started now is a new one. The other games are shown with only the way to the credits.
    void goneToTheMoon() {
        rumble.cancel();
        smoke.clear();
        after(2000ms, onceShown([this] {
                  game.resetGame();
                  hud.isOtherGames2 = true;
                  hud.changeHUDfromGameToMap();
                  leave(othergames, fadeToColor());
              }))
            .holdingBusy();
    }

    Group& launch = addGroup({620, 580});
    Image& scenery = launch.addImage("vm2_ending10_bg.jpg");
    Image& smokeRing = launch.addImage("vm2_ending10_smokering.png", {390, 650});
    Group& rocketGroup = launch.addGroup({410, 460});
    Image& flare = rocketGroup.addImage("vm2_ending10_rocketflare.png", {-5, 100});
    Emitter& smoke = rocketGroup.add<Emitter>({-10, 100}, std::vector<ParticleType>{exhaust()});
    Image& rocket = rocketGroup.addImage("vm2_ending10_rocket.png");
    Timer cameraMove;
    Timer rumble;
};

} // namespace

std::unique_ptr<Scene> makeEnding10(Game& game) { return std::make_unique<Ending10>(game); }

} // namespace vellmoor
