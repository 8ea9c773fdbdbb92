#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The comic book on the bed. One tap opens it on the mail-order page; the next takes the mailer out of it.
class ComicBook : public CloseUp {
public:
    explicit ComicBook(Game& game) : CloseUp(game, "vm2_closeup_comicbook_bg1.jpg") {
        everywhere("comicBook").onTap([this] {
            if (!gameData.comicBookOpened) open();
            else if (!gameData.comicMailerTaken) takeMailer();
        });
    }

private:
    void open() {
        remember(gameData.comicBookOpened);
        openBook.show();
        mailer.show();
        playSFX("vm2_sfx_open_book");
    }

    /// The mailer is in the satchel from the tap on, so a game stopped while it flies is not left without one.
    void takeMailer() {
        remember(gameData.comicMailerTaken);
        updateInventory(invComicBookMailer, 1300ms);

        playSFX("vm2_sfx_take_mailer");
        animate(mailer, 1000ms).rotateTo(-20).moveTo({470, 450}).scaleTo(1.2).ease(Ease::inBounce);
        animate(mailer, 200ms).fadeTo(0).after(1100ms).holdingBusy().then([this] {
            playSFX("sfx_takeitem");
            popText(Text::mailerTaken);
        });
    }

    Image& openBook = overlay("vm2_closeup_comicbook_bg2.jpg", sceneCentre, gameData.comicBookOpened);
    /// Held at the middle of its lower part, where a hand takes it, and it turns about there.
    Group& mailer = [this]() -> Group& {
        Group& held = addGroup({480, 426});
        held.addImage("vm2_closeup_comicbook_mailer.png", {0, -145});
        held.show(gameData.comicBookOpened && !gameData.comicMailerTaken);
        return held;
    }();
};

} // namespace

std::unique_ptr<Scene> makeComicBook(Game& game) { return std::make_unique<ComicBook>(game); }

} // namespace vellmoor
