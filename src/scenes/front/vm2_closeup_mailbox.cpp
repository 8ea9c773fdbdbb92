/*
 * Opens the mailbox on the first tap and posts the stamped mailer on a later one, then returns to
 * the front yard. Two saved flags keep the stages apart, and once the mailer is posted a tap does
 * nothing.
 */
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The mailbox by the road. One tap opens it; then it takes the stamped mailer.
class Mailbox : public CloseUp {
public:
    explicit Mailbox(Game& game) : CloseUp(game, "vm2_closeup_mailbox_bg.jpg") {
        hear(crickets, 0.2);
        hotspot("mailbox", sceneCentre, {1136, 726}).onTap([this] {
            if (!gameData.mailboxOpened) open();
            else if (!gameData.mailerPosted)
                useItem(invComicBookMailerWithStamp, Text::mailboxEmpty, [this] { post(); });
        });
    }

private:
    void open() {
        remember(gameData.mailboxOpened);
        door.show();
        playSFX("vm2_sfx_open_mailbox");
    }

    void post() {
        useUp(invComicBookMailerWithStamp, Hint::postMailer, gameData.mailerPosted);

        playSFX("vm2_sfx_mail_letter");
        mailer.show();
        // Mailer and door start to fade together, but the mailer is gone at 700ms and the door
        // only at 1000ms, so the mailer is never seen on a closed box. The flag follows at 1600ms.
        animate(mailer, 200ms).fadeTo(0).after(500ms);
        animate(door, 500ms).fadeTo(0).after(500ms);
        animate(flag, 600ms).fadeTo(1).after(1600ms).holdingBusy().then([this] { leave(vm2_frontyard1); });
    }

    // The door comes before the mailer, so that the mailer is drawn over the open box.
    Image& door = overlay("vm2_closeup_mailbox_open.jpg", {353, 340}, gameData.mailboxOpened);
    Image& mailer = overlay("vm2_closeup_mailbox_mailer.jpg", {356, 352});
    Image& flag = overlay("vm2_closeup_mailbox_flagup.jpg", {692, 222});
};

} // namespace

std::unique_ptr<Scene> makeMailbox(Game& game) { return std::make_unique<Mailbox>(game); }

} // namespace vellmoor
