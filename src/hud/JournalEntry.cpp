/*
 * Plays the writing of a journal entry to a fixed timetable, which play sets up in one go with
 * timers. The book, the pen and the banner are made once and used again for every entry, so each
 * step first puts right what the last run left behind. The satchel's own journal icon is hidden
 * while the book is out, and is looked up afresh each time because a redraw destroys the icons.
 */
#include "hud/JournalEntry.hpp"

#include "hud/Game.hpp"
#include "hud/HudSheet.hpp"
#include "hud/Satchel.hpp"

namespace vellmoor {
namespace {

// Matches the 3 columns and 4 rows that the constructor gives the sheet.
constexpr int bookFrames = 12;
constexpr Duration coverSwingTime = 800ms;
constexpr double bookTilt = -20;
// Negative y is upwards from the bottom edge.
constexpr Vec2 penHome{-40, -135};

struct Stroke {
    Vec2 to; ///< From the pen's home.
    double tilt;
    Duration time = 100ms;
};

/// Three lines of handwriting, with a slower stroke back to the margin between them.
constexpr Stroke handwriting[] = {
    {{5, -9}, -3}, {{10, -11}, -6}, {{15, -10}, -9}, {{19, -13}, -10}, {{-5, 5}, 0, 300ms},
    {{3, 2}, -3},  {{9, -4}, -6},   {{14, -2}, -9},  {{17, -5}, -10},  {{-10, 10}, 0, 300ms},
    {{0, 12}, -3}, {{5, 6}, -6},    {{10, 8}, -9},   {{15, 2}, -10},
};

Sequence swing(Sequence::Direction direction) { return {Sequence::range(1, bookFrames), coverSwingTime, 1, direction}; }

} // namespace

JournalEntry::JournalEntry(Game& game, Group& layer, Satchel& satchel)
    : game(game), satchel(satchel), u(game.screen.retinaMultiplier),
      book(layer.add<Sprite>({}, hudSheet(game.engine, game.screen.hudPicture("imagesheet_book"), 3, 4))),
      pen(layer.addImage(game.screen.hudPicture("pen"))), banner(layer.addGroup()), director(game.engine) {
    // The book is placed by its bottom left corner.
    book.anchor = {0, 1};
    book.hide();
    pen.hide();
    banner.hide();
}

Vec2 JournalEntry::at(Vec2 units) const { return Vec2(game.screen.size.x / 2, game.screen.size.y) + units * u; }

void JournalEntry::play() {
    satchel.clearSelection();
    // Comes before the timers because it makes the icons anew and turns to the first page, where
    // liftBook looks for the journal.
    satchel.open();
    game.sound.playSFX("sfx_journalentry");

    director.after(300ms, [this] { liftBook(); });
    director.after(800ms, [this] { book.play(swing(Sequence::Direction::forward)); });
    director.after(1300ms, [this] { write(); });
    director.after(3300ms, [this] { book.play(swing(Sequence::Direction::reverse)); });
    director.after(4300ms, [this] { stowBook(); });
    // On a timer of its own: the journal's icon, whose return it marks, can be replaced by a redraw at any time.
    director.after(4600ms, [this] { dropBanner(); }).holdingBusy();
}

void JournalEntry::liftBook() {
    // If the journal is not on the page shown there is no icon to hide, and the book rises all the
    // same.
    if (Node* icon = satchel.iconOnPage(invBlankJournal)) icon->hide();
    director.cancelAnimationsOf(book);
    // stowBook leaves the book small, tilted and faded out, so its whole state is set again before
    // it moves.
    book.position = at({-150, 14});
    book.rotation = bookTilt;
    book.setScale(0.5);
    book.show();
    director.animate(book, 500ms).moveTo(at({-140, -38})).rotateTo(0).scaleTo(1).ease(Ease::inOutQuad);
}

// Queues all the strokes at once, with time as the running delay at which the next one starts.
// Twelve strokes of 100 ms and two of 300 ms follow the first 200 ms, so the pen starts to fade
// after 2000 ms. That is 3300 ms into play, just when the book begins to shut, so a change to the
// strokes has to be matched there.
void JournalEntry::write() {
    pen.position = at(penHome);
    Duration time = 200ms;
    director.animate(pen, time).fadeTo(1);
    for (const Stroke& stroke : handwriting) {
        director.animate(pen, stroke.time).moveTo(at(penHome + stroke.to)).rotateTo(stroke.tilt).after(time);
        time += stroke.time;
    }
    director.animate(pen, 200ms).fadeTo(0).yTo(at(penHome).y - 20 * u).rotateTo(0).after(time);
}

// The book is invisible after 300 ms, before it has finished shrinking, while the icon springs up
// from half size to take its place.
void JournalEntry::stowBook() {
    director.animate(book, 300ms).fadeTo(0);
    director.animate(book, 500ms).moveTo(at({-130, -14})).rotateTo(bookTilt).scaleTo(0.1).ease(Ease::inOutQuad);
    if (Node* icon = satchel.iconOnPage(invBlankJournal)) {
        icon->setScale(0.5);
        director.animate(*icon, 200ms).fadeTo(1).after(100ms);
        director.animate(*icon, 1500ms).scaleTo(1).ease(Ease::outElastic);
    }
}

// The width follows the text: the label is measured first, then the right end is set beyond it,
// and the middle is stretched to fill the gap. With the left end stopping at 40 and the right one
// starting at 240, the middle becomes 200 wide.
void JournalEntry::buildBanner() {
    const Screen& screen = game.screen;
    const Vec2 inset{0, screen.insets.bottom};
    banner.clear();
    Image& left = banner.addImage(screen.hudPicture("journalpop_left"), at({-130, -80}) - inset);
    Image& right = banner.addImage(screen.hudPicture("journalpop_right"), left.position);
    Image& middle = banner.addImage(screen.hudPicture("journalpop_middle"), left.position);
    Label& label = banner.addLabel(game.texts()[Ui::newJournalEntry], {game.myFont(), 16 * u}, at({-120, -80}) - inset);
    label.anchor.x = 0;
    label.tint = black;

    right.position.x = std::round(label.bounds().max.x + 15 * u); // On a whole pixel, or a seam shows.
    middle.anchor.x = 0;
    middle.position.x = left.bounds().max.x;
    middle.size.x = right.bounds().min.x - middle.position.x;
}

void JournalEntry::dropBanner() {
    buildBanner();
    // A fade-out still pending from an earlier banner would otherwise hide this one too soon.
    director.cancelAnimationsOf(banner);
    banner.position.y = -10;
    banner.hide();
    director.animate(banner, 400ms).fadeTo(1).after(200ms);
    director.animate(banner, 1000ms).yTo(0).after(200ms).ease(Ease::outElastic);
    director.animate(banner, 400ms).fadeTo(0).after(4200ms);
}

void JournalEntry::dismissBanner() {
    // Also drops the fade-out that dropBanner has scheduled, so the banner goes now and not later.
    director.cancelAnimationsOf(banner);
    director.animate(banner, 200ms).fadeTo(0);
}

} // namespace vellmoor
