#include "hud/Game.hpp"
#include "scenes/attic/StarRing.hpp"
#include "scenes/common/Fingertip.hpp"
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

/// Inside the magician's hat: a ring of eight stars on the brim. The finger traces five of them, trailing sparkles,
/// and in the order that the fed fish swam to them they open the way for the bunny.
class HatStars : public CloseUp {
public:
    explicit HatStars(Game& game) : CloseUp(game, "vm2_closeup_hat2_bg.jpg") {
        finger.onTouch([this](const Touch& touch) {
            if (engine.busy) return true;
            if (touch.began()) touchDown(touch.position);
            else if (touch.moved() && finger.tracing()) follow(touch.position);
            else if (touch.ended()) lift();
            return true;
        });
        atCleanUp([this] { finger.withdraw(); });
    }

private:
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

    /// A star may light as the finger comes down, but the five are judged only once it moves or lifts.
    void touchDown(Vec2 at) {
        finger.comeDown(at);
        lightTouchedStar();
    }

    void follow(Vec2 at) {
        finger.follow(at);
        lightTouchedStar();
        judge();
    }

    void lift() {
        finger.lift();
        judge();
    }

    /// One star at most in each event: the lowest-numbered of those that the fingertip touches.
    void lightTouchedStar() {
        for (int star = 1; star <= StarRing::stars; ++star) {
            if (!stars.canLight(star) || !finger.reaches(*circles.at(star - 1), starRadius)) continue;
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
        finger.lift();
        after(500ms, [this] {
            playSFX("vm2_sfx_solved_magic_hat");
            leave(vm2_closeup_hat1);
        }).holdingBusy();
    }

    /// A wrong five go dark together, and the ring is ready for another try.
    void fadeOut() {
        finger.lift();
        stars.clear();
        for (Image* glow : glows) animate(*glow, 400ms).fadeTo(0);
        holdBusyFor(400ms);
    }

    std::array<Image*, StarRing::stars> glows = addGlows();
    std::array<Circle*, StarRing::stars> circles = addCircles();
    /// Over the stars, so that it takes every touch.
    Fingertip finger{*this, engine, game.screen};
    StarRing stars;
};

} // namespace

std::unique_ptr<Scene> makeHatStars(Game& game) { return std::make_unique<HatStars>(game); }

} // namespace vellmoor
