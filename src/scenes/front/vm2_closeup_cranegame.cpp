/*
 * Plays the claw's whole run from the constructor on, with no input from the player. The claw
 * swings across and descends, and then craneGameWon picks the ending: a win carries the prize off
 * and leads to the bucket, a loss drops the bear and leads back to the controls. The story is only
 * read here. Claw and cable are separate nodes, so each step has to move both.
 */
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The crane game's window, where the claw makes its run by itself. The controls have already decided how it ends.
class CraneWindow : public CloseUp {
public:
    explicit CraneWindow(Game& game) : CloseUp(game, "vm2_closeup_cranegame_bg.jpg") {
        // Anchored at its lower end, the cable hangs down to its y. It is 800 long, so it still
        // reaches the top of the scene when the claw is down at 800.
        cable.anchor.y = 1;
        for (Image* hanging : {&prize, &openClaw, &closedClaw, &bear}) hanging->anchor.y = 0;
        prize.rotation = 20;

        playSFX("vm2_sfx_cranegame_claw");
        animate(claw, 500ms).xTo(480).rotateTo(20).after(1000ms).ease(Ease::inQuad);
        animate(cable, 500ms).xTo(480).after(1000ms).ease(Ease::inQuad);
        animate(claw, 1500ms).rotateTo(0).after(1500ms).ease(Ease::outElastic);
        // The descent begins while the claw is still settling, which lasts until 3000ms. The two
        // do not clash, as one changes y and the other the rotation.
        after(2400ms, [this] { descend(); }).holdingBusy();
    }

private:
    static constexpr Duration riseTime = 2500ms;

    void descend() {
        playSFX(gameData.craneGameWon ? "vm2_sfx_cranegame_success" : "vm2_sfx_cranegame_failure");
        animate(cable, 1500ms).yTo(800).ease(Ease::inOutQuad);
        animate(claw, 1500ms).yTo(800).ease(Ease::inOutQuad).holdingBusy().then([this] {
            if (gameData.craneGameWon) lift(prize, 180).holdingBusy().then([this] { carryPrizeOff(); });
            else fumbleBear();
        });
    }

    // Returns the load's own rise so that the caller can chain on it. All three rises share one
    // time and easing, which keeps the load under the claw: the prize starts 180 below it and ends
    // 160 below.
    Animation lift(Image& load, double height) {
        openClaw.hide();
        closedClaw.show();
        load.show();
        animate(claw, riseTime).yTo(20).ease(Ease::inOutQuad);
        animate(cable, riseTime).yTo(30).ease(Ease::inOutQuad);
        return animate(load, riseTime).yTo(height).ease(Ease::inOutQuad);
    }

    void carryPrizeOff() {
        for (Node* swinging : std::array<Node*, 2>{&claw, &prize}) {
            animate(*swinging, 1000ms).xTo(-100).rotateTo(-20).ease(Ease::inQuad);
            animate(*swinging, 1500ms).rotateTo(0).after(1000ms).ease(Ease::outElastic);
        }
        // The bucket lies below the controls, so the slide passes two screens.
        animate(cable, 1000ms).xTo(-100).ease(Ease::inQuad).holdingBusy().then([this] {
            leave(vm2_closeup_cranegamebucket, slideDown2Screens);
        });
    }

    void fumbleBear() {
        lift(bear, 200);
        animate(openClaw, 100ms).fadeTo(1).after(1500ms);
        animate(closedClaw, 100ms).fadeTo(0).after(1500ms);
        // The bear slips before the 2500ms rise is over, while claw and cable go on up. It is gone
        // by 1850 + 900 = 2750ms, a second before the scene is left.
        animate(bear, 900ms).yTo(900).after(1850ms).ease(Ease::inQuad);
        after(3750ms, [this] { leave(vm2_closeup_cranegamecontrols, slideDown); }).holdingBusy();
    }

    // Comes first because the members below are built inside it. The prize is added before the
    // claw and the bear after it, so they lie behind and in front of it.
    Group& window = maskedGroup("vm2_closeup_cranegame_mask.jpg");
    Rectangle& cable = window.addRectangle({280, 30}, {10, 800}, black);
    Image& prize =
        masked(overlay(window, "vm2_closeup_cranegame_ls.jpg", {520, 980}), "vm2_closeup_cranegame_lsmask.jpg");
    Group& claw = window.addGroup({280, 20});
    Image& openClaw = claw.addImage("vm2_closeup_cranegame_claw1.png");
    Image& closedClaw = overlay(claw, "vm2_closeup_cranegame_claw2.png", {});
    Image& bear =
        masked(overlay(window, "vm2_closeup_cranegame_bear.jpg", {520, 1000}), "vm2_closeup_cranegame_bearmask.jpg");
};

} // namespace

std::unique_ptr<Scene> makeCraneWindow(Game& game) { return std::make_unique<CraneWindow>(game); }

} // namespace vellmoor
