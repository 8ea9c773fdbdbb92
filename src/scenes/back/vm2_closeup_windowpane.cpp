/*
 * A tap on the stuck piece records it as taken, adds it to the inventory and shows the overlay of
 * the pane without it, while the downspout sound loops quietly.
 */
#include "scenes/back/Water.hpp"
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// A jigsaw piece, stuck to the study's window.
class WindowPane : public CloseUp {
public:
    explicit WindowPane(Game& game) : CloseUp(game, "vm2_closeup_windowpane_bg.jpg") {
        pieceGone.onTap([this] {
            // The saved flag guards the whole pick-up, so further taps do not add a second piece.
            if (firstTime(gameData.windowPuzzlePieceTaken)) peelOff();
        });
        loopWhileAlive(downspoutSound(gameData), 0.2);
    }

private:
    void peelOff() {
        markHintDone(Hint::takePuzzlePiece);
        updateInventory(invPuzzlePiece);

        pieceGone.show();
        playSFX("vm2_sfx_peel_puzzle_piece");
        // Delayed by 700 ms so that it follows the peeling sound instead of covering it.
        after(700ms, [this] { playSFX("sfx_takeitem"); });
        popText(Text::puzzlePieceTaken);
    }

    Image& pieceGone =
        touchableOverlay("piece", "vm2_closeup_windowpane_piece.jpg", {183, 378}, gameData.windowPuzzlePieceTaken);
};

} // namespace

std::unique_ptr<Scene> makeWindowPane(Game& game) { return std::make_unique<WindowPane>(game); }

} // namespace vellmoor
