#include "hud/Game.hpp"
#include "scenes/common/Fingertip.hpp"
#include "scenes/common/Place.hpp"
#include "scenes/oldhouse/LightLoop.hpp"

#include <fmt/format.h>

namespace vellmoor {
namespace {

constexpr double lampRadius = 50;

/// A lamp's place on the panel: 124 apart, the top left at (221, 71).
Vec2 lampAt(int lamp) {
    const auto [column, row] = LightLoop::cellOf(lamp);
    return {221.0 + 124 * column, 71.0 + 124 * row};
}

/// The lock of Grandpa's lab door: a brass panel of 24 lamps round which a light runs, always the same way. Trace
/// the light's whole loop with one finger, from any lamp, and the door opens; go astray and the light runs on from
/// the last lamp traced right.
class LightPuzzle : public CloseUp {
public:
    explicit LightPuzzle(Game& game) : CloseUp(game, "vm2_vm1_closeup_lightpuzzle_bg.jpg") {
        chase.runFrom(1);
        finger.onTouch([this](const Touch& touch) {
            if (engine.busy) return true;
            if (touch.began()) touchDown(touch.position);
            else if (touch.moved() && finger.tracing()) follow(touch.position);
            else if (touch.ended() && finger.tracing()) lift();
            return true;
        });
        atCleanUp([this] { finger.withdraw(); });
    }

private:
    std::vector<Image*> addLamps() {
        std::vector<Image*> made;
        for (int lamp = 1; lamp <= LightLoop::lamps; ++lamp) {
            made.push_back(&overlay("vm2_vm1_closeup_lightpuzzle_lit.jpg", lampAt(lamp)));
            made.back()->blend = Blend::add;
        }
        return made;
    }

    std::vector<Circle*> addCircles() {
        std::vector<Circle*> made;
        for (int lamp = 1; lamp <= LightLoop::lamps; ++lamp)
            made.push_back(&roundHotspot(fmt::format("lamp{}", lamp), lampAt(lamp), lampRadius));
        return made;
    }

    /// The chase stops under the finger; a fresh stroke begins on a dark panel.
    void touchDown(Vec2 at) {
        finger.comeDown(at);
        chase.stop();
        if (trace.isEmpty()) darkenAll();
        lightTouchedLamp();
    }

    void follow(Vec2 at) {
        finger.follow(at);
        lightTouchedLamp();
        judge();
    }

    void lift() {
        finger.lift();
        judge();
    }

    /// One lamp at most in each event: the lowest-numbered dark one within the fingertip's reach.
    void lightTouchedLamp() {
        for (int lamp = 1; lamp <= LightLoop::lamps; ++lamp) {
            Image& light = *lamps[lamp - 1];
            if (light.alpha >= 1 || !finger.reaches(*circles[lamp - 1], lampRadius)) continue;
            ringLampChime(*this, 1);
            trace.take(lamp);
            whileAlive.cancelAnimationsOf(light);
            light.show();
            return;
        }
    }

    void judge() {
        switch (trace.judge()) {
        case LightTrace::Verdict::notYet: return;
        case LightTrace::Verdict::solved: open(); return;
        case LightTrace::Verdict::wrong: restart(); return;
        }
    }

    /// Astray: the panel goes dark but for the last lamp traced right, and the light runs on from there.
    void restart() {
        finger.lift();
        const int from = trace.restartLamp();
        trace.clear();
        darkenAll();
        lamps[from - 1]->show();
        chase.runFrom(from);
    }

    void open() {
        finger.lift();
        remember(gameData.lightPuzzleSolved);
        markHintDone(Hint::traceLightLoop);
        after(500ms, [this] {
            playSFX("vm2_vm1_sfx_open_lab");
            leave(vm2_vm1_basement);
        }).holdingBusy();
    }

    void darkenAll() {
        for (Image* light : lamps) {
            whileAlive.cancelAnimationsOf(*light);
            light->hide();
        }
    }

    std::vector<Image*> lamps = addLamps();
    std::vector<Circle*> circles = addCircles();
    /// Over the lamps, so that it takes every touch.
    Fingertip finger{*this, engine, game.screen, Fingertip::Trail::none};
    LightChase chase{*this, lamps, 1};
    LightTrace trace;
};

} // namespace

std::unique_ptr<Scene> makeLightPuzzle(Game& game) { return std::make_unique<LightPuzzle>(game); }

} // namespace vellmoor
