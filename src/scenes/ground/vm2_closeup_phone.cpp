/*
 * Shows the telephone table and, when the notepad is tapped with the sharpened pencil in use,
 * plays a rubbing that uncovers the message. One saved flag, gameData.phoneNotepadRubbed, decides
 * both whether the message starts uncovered and whether the pad still answers a tap.
 */
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The telephone table. Its notepad's top sheet is gone, but the pen pressed through: a pencil rubbed over the
/// next sheet brings the message out.
class Phone : public CloseUp {
public:
    explicit Phone(Game& game) : CloseUp(game, "vm2_closeup_phone_bg.jpg") {
        // The picture is always shown; the wipe alone hides it, from 0 for covered to 1 for fully
        // seen.
        message.filter = Filter::linearWipe({1, 0}, 0.1, gameData.phoneNotepadRubbed ? 1 : 0);
        pencil.scale.x = -1;

        hotspot("notepad", {735, 320}, {630, 726}).onTap([this] {
            if (!gameData.phoneNotepadRubbed) useItem(invSharpenedPencil, Text::notepad, [this] { rub(); });
        });
        describe("telephone", {60, 320}, {320, 726}, Text::telephone);
    }

private:
    void rub() {
        useUp(invSharpenedPencil, Hint::rubNotepad, gameData.phoneNotepadRubbed);
        hud.takeNote(JournalPage::page3);

        playSFX("vm2_sfx_rub_pencil");
        animate(pencil, 200ms).fadeTo(1);
        struct Stroke {
            Vec2 to;
            double turn;
        };
        const Stroke strokes[] = {
            {{800, 500}, 20}, {{780, 650}, 0}, {{900, 500}, 20}, {{880, 600}, 0}, {{1000, 550}, 20}};
        // The strokes run end to end, starting at 0, 300, 600, 900 and 1200 ms. The last ends at
        // 1500, and the pencil rests until its fade at 1800.
        Duration start = 0ms;
        for (const Stroke& stroke : strokes) {
            animate(pencil, 300ms).moveTo(stroke.to).rotateTo(stroke.turn).after(start);
            start += 300ms;
        }
        animate(pencil, 300ms).fadeTo(0).after(1800ms);
        animate(message, 2000ms).to(message.filter.amount, 1).holdingBusy();
    }

    Image& message = overlay("vm2_closeup_phone_lines.jpg", {667, 353}, true);
    Image& pencil = overlay("vm2_closeup_phone_pencil.png", {700, 600});
};

} // namespace

std::unique_ptr<Scene> makePhone(Game& game) { return std::make_unique<Phone>(game); }

} // namespace vellmoor
