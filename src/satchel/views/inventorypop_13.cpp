/*
 * Opens a book on the first tap of its right half and gives up the glue inside on a later one. The
 * left half answers only once the book is open. Both hotspots read the same flag, which also picks
 * the pictures when the view is built.
 */
#include "satchel/views/ItemView.hpp"

namespace vellmoor {
namespace {

/// The leather-bound book. Its right half is hollow and hides the super glue; its left page shows the old front door.
class HollowBookView : public ItemView {
public:
    explicit HollowBookView(Game& game) : ItemView(game, invLeatherBoundBook) {
        art.hotspot("book", {170, -40}, {400, 400}).onTap([this] {
            // The glue's picture goes only if takeItem reports that it was taken.
            if (firstTime(gameData.leatherBookOpened)) open();
            else if (takeItem(gameData.leatherBookGlueTaken, invSuperGlue, Text::superGlueTaken)) glue.hide();
        });
        // The two areas meet without overlapping: this one reaches right to -230 + 200 = -30, and
        // the book's reaches left to 170 - 200 = -30.
        art.hotspot("leftPage", {-230, -40}, {400, 550}).onTap([this] {
            if (gameData.leatherBookOpened) popText(Text::bookOldDoor);
        });
    }

private:
    void open() {
        playSFX("vm2_sfx_open_book");
        shutBook.hide();
        openBook.show();
        glue.show();
    }

    Group& art = addArt(0.9, -40);
    Image& shutBook = picture(art, {"vm2_superitem_hollowbook1.jpg", "vm2_superitem_hollowbook1mask.jpg"}, {},
                              !gameData.leatherBookOpened);
    Image& openBook = picture(art, {"vm2_superitem_hollowbook2.jpg", "vm2_superitem_hollowbook2mask.jpg"}, {},
                              gameData.leatherBookOpened);
    Image& glue = picture(art, {"vm2_superitem_superglue.jpg"}, {155, -49},
                          gameData.leatherBookOpened && !gameData.leatherBookGlueTaken);
};

} // namespace

std::unique_ptr<Scene> makeHollowBookView(Game& game) { return std::make_unique<HollowBookView>(game); }

} // namespace vellmoor
