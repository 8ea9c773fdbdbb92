/*
 * Shows a breakfast table with a cup that gives up its print to a piece of tape. A tap on the cup
 * offers the tape, and liftPrint then deals with hint, inventory and story before it queues the
 * pictures. The three pictures follow one another by their delays alone.
 */
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// Grandpa's breakfast. A piece of tape lifts his fingerprint from the cup.
class Breakfast : public CloseUp {
public:
    explicit Breakfast(Game& game) : CloseUp(game, "vm2_closeup_breakfast_bg.jpg") {
        hear(crickets, 0.2); // The porch's level.
        describe("table", {100, 320}, {600, 726}, Text::breakfastTable).corners = {.bottomRight = {250, 0},
                                                                                   .topRight = {-200, 0}};

        Rectangle& cup = hotspot("cup", {750, 285}, {600, 430});
        cup.corners = {.topLeft = {-180, 0}, .bottomLeft = {90, 0}};
        cup.onTap([this] {
            // Once the print is lifted the cup ignores taps, so a second piece of tape cannot be
            // spent on it.
            if (!gameData.fingerprintLifted) useItem(invPieceOfTape, Text::cupFingerprint, [this] { liftPrint(); });
        });
    }

private:
    void liftPrint() {
        markHintDone(Hint::liftFingerprint);
        // The 3500ms matches the end of the last fade below, which starts at 3000ms and runs for
        // 500ms.
        updateInventory(invPieceOfTape, invTapeWithAFingerprint, 3500ms);
        remember(gameData.fingerprintLifted);

        playSFX("vm2_sfx_tape_fingerprint");
        animate(tapeOnCup, 100ms).fadeTo(1);
        animate(tapeOnCup, 500ms).fadeTo(0).after(1000ms);
        animate(tapeLifting, 500ms).fadeTo(1).after(1000ms).then([this] { popText(Text::fingerprintLifted); });
        animate(printLifted, 500ms).fadeTo(1).after(3000ms).holdingBusy().then([this] { playSFX("sfx_takeitem"); });
    }

    Image& tapeOnCup = overlay("vm2_closeup_breakfast_tape1.jpg", {701, 272});
    Image& tapeLifting = overlay("vm2_closeup_breakfast_tape2.jpg", {559, 342});
    // Shares its place with tapeLifting, which therefore needs no fade out of its own.
    Image& printLifted = overlay("vm2_closeup_breakfast_tape3.jpg", {559, 342});
};

} // namespace

std::unique_ptr<Scene> makeBreakfast(Game& game) { return std::make_unique<Breakfast>(game); }

} // namespace vellmoor
