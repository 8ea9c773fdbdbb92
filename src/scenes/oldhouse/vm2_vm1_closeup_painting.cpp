#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The painting by the stairs. Its lake and hills are painted over something older; the rag soaked in thinner
/// takes the top coat off, from the top down, and the signs beneath go into the journal.
class Painting : public CloseUp {
public:
    explicit Painting(Game& game) : CloseUp(game, "vm2_vm1_closeup_painting_bg.jpg") {
        symbols.filter = Filter::linearWipe({0, 1}, 0.05, gameData.paintingSymbolsRevealed ? 1 : 0);
        rag.alpha = 0;
        // A rubbing saved just before the game was killed still owes its page; for a page unlocked already it does
        // nothing.
        if (gameData.paintingSymbolsRevealed) hud.takeNote(JournalPage::page8);
        hotspot("painting", {600, 220}, {1440, 726}).onTap([this] {
            if (!gameData.paintingSymbolsRevealed)
                useItem(invOldRagSoakedInPaintThinner, Text::paintingOverpainted, [this] { rub(); });
        });
    }

private:
    void rub() {
        useUp(invOldRagSoakedInPaintThinner, Hint::cleanPainting, gameData.paintingSymbolsRevealed);
        hud.takeNote(JournalPage::page8);

        playSFX("vm2_vm1_sfx_rub_painting");
        animate(symbols, 4600ms).to(symbols.filter.amount, 1);
        animate(rag, 200ms).fadeTo(1).after(400ms);
        animate(rag, 300ms).moveTo({480, 300}).after(400ms);
        animate(rag, 500ms).moveTo({720, 380}).after(700ms).ease(Ease::outQuad);
        // Back and forth down the canvas, one sweep a row.
        Duration start = 1200ms;
        bool left = true;
        for (const double y : {480.0, 580.0, 680.0, 780.0}) {
            animate(rag, 800ms).moveTo({left ? 320.0 : 720.0, y}).after(start).ease(Ease::inOutQuad);
            start += 800ms;
            left = !left;
        }
        animate(rag, 200ms).fadeTo(0).after(4200ms).holdingBusy();
    }

    Image& symbols = overlay("vm2_vm1_closeup_painting_symbols.jpg", {490, 320}, true);
    Image& rag = overlay(maskedGroup("vm2_vm1_closeup_painting_ragmask.jpg"), "vm2_vm1_closeup_painting_rag.jpg",
                         {320, 380}, true);
};

} // namespace

std::unique_ptr<Scene> makePainting(Game& game) { return std::make_unique<Painting>(game); }

} // namespace vellmoor
