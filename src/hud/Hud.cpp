/*
 * Owns the controls, the satchel, the text band, the journal's pen and the hint countdown, and
 * passes each request on to the part concerned. The mode methods slide the buttons in or out, and
 * most close the satchel first. The stagehand calls in as well, through `makeWayFor`, so that the
 * controls, the text and the item in hand suit the coming scene.
 */
#include "hud/Hud.hpp"

#include "hud/Game.hpp"
#include "hud/HintCountdown.hpp"
#include "hud/HudButtons.hpp"
#include "hud/JournalEntry.hpp"
#include "hud/Satchel.hpp"
#include "hud/SuperItemTutorial.hpp"
#include "hud/TextPop.hpp"

namespace vellmoor {

// The order of construction is also a matter of need: the satchel, the text band and the countdown
// take references to the buttons, and the journal's pen one to the satchel, so those must exist
// first.
Hud::Hud(Game& game, Group& parent) : game(game), layer(parent.addGroup()), director(game.engine) {
    // From the bottom of the pile to the top.
    tutorial = std::make_unique<SuperItemTutorial>(game, layer);
    buttons = std::make_unique<HudButtons>(game.screen, layer);
    satchel_ = std::make_unique<Satchel>(game, layer, *buttons);
    // Lifts the arrows over the satchel; the text band and the journal's pen, added next, still
    // come to lie over them.
    buttons->previous.node.toFront();
    buttons->next.node.toFront();
    textPop = std::make_unique<TextPop>(game, layer, buttons->close);
    journalEntry = std::make_unique<JournalEntry>(game, layer, *satchel_);
    // Last of all, so that nothing built here covers the X.
    buttons->close.node.toFront();

    // Adds nothing to the pile, since its pictures go inside the magnifier's own group.
    countdown = std::make_unique<HintCountdown>(game, buttons->magnifier);
    satchel_->onIconTap = [this](Item item) { tapIcon(item); };
    satchel_->onSelectionCleared = [this] { journalEntry->dismissBanner(); };
    wireButtons();
}

// Defined here, where the parts are complete types; the header only declares them, and
// `unique_ptr` could not delete them there.
Hud::~Hud() = default;

void Hud::changeHUDtoGame() {
    lowerInventory();
    for (SlidingButton* button : {&buttons->menu, &buttons->map, &buttons->hint, &buttons->satchel}) button->slideIn();
    for (SlidingButton* button : {&buttons->previous, &buttons->next, &buttons->close})
        button->slideOut(SlidingButton::entryTime, SlidingButton::entryDelay);
}

void Hud::changeHUDfromGameToMenu() {
    lowerInventory();
    for (SlidingButton* button :
         {&buttons->menu, &buttons->satchel, &buttons->previous, &buttons->next, &buttons->close})
        button->slideOut(200ms);
    for (SlidingButton* button : {&buttons->map, &buttons->hint}) button->slideOut(320ms);
}

void Hud::changeHUDfromGameToJournal() {
    lowerInventory();
    dimArrows();
    buttons->menu.slideOut(300ms);
    for (SlidingButton* button : {&buttons->satchel, &buttons->map, &buttons->hint}) button->slideOut(200ms);
    for (SlidingButton* button : {&buttons->previous, &buttons->next, &buttons->close}) button->slideIn();
}

void Hud::changeHUDfromGameToMap() {
    lowerInventory();
    for (SlidingButton* button : {&buttons->menu, &buttons->satchel}) button->slideOut(200ms);
    for (SlidingButton* button : {&buttons->map, &buttons->hint}) button->slideOut(320ms);
    buttons->close.slideIn();
}

// Unlike most modes, this one leaves the satchel as it is, and with it the selection.
void Hud::changeHUDfromGameToInventoryPopUp() {
    buttons->lowerTools();
    buttons->close.slideIn();
}

// Leaves the satchel open, as the lesson points at an icon in it.
void Hud::changeHUDtoSuperItemTutorial() {
    hideBackButton();
    for (SlidingButton* button : {&buttons->menu, &buttons->previous, &buttons->next, &buttons->close})
        button->slideOut(200ms);
}

void Hud::showBackButton() { buttons->fadeBackButtonTo(1); }

void Hud::hideBackButton() { buttons->fadeBackButtonTo(0); }

// The menu mode goes first and closes the satchel, which clears the selection. An item therefore
// stays in hand only on the way to a close-up that keeps the game's controls; on any other way the
// satchel is closed.
void Hud::makeWayFor(SceneId scene) {
    if (putsHudInMenuMode(kindOf(scene))) changeHUDfromGameToMenu();
    textPop->clear();
    // An item that was picked in the room stays in hand for the close-up.
    if (isCloseUp(kindOf(scene)) && currentInv()) buttons->lowerTools();
    else lowerInventory();
}

std::optional<Item> Hud::currentInv() const { return satchel_->selection(); }

void Hud::updateInventory(Item item, Duration delay, const SavedAt& where) { satchel_->add(item, delay, where); }

void Hud::updateInventory(Item item, Removal removal, Duration delay, const SavedAt& where) {
    if (removal == removeAndClose) satchel_->removeAndClose(item, delay, where);
    else satchel_->removeAndKeep(item, delay, where);
}

void Hud::updateInventory(Item item, Item replacement, Duration delay, const SavedAt& where) {
    satchel_->replace(item, replacement, delay, where);
}

void Hud::raiseInventory() { satchel_->open(); }

void Hud::lowerInventory() { satchel_->close(); }

void Hud::setInventoryItems() { satchel_->rebuild(); }

void Hud::popText(Text text, PopOptions options) { textPop->show(text, options); }

void Hud::popWrongItemText() { textPop->showWrongItem(); }

void Hud::releaseText() { textPop->release(); }

std::optional<Text> Hud::lastText() const { return textPop->last(); }

void Hud::takeNote(JournalPage page, const SavedAt& where) {
    // The saved game decides whether the page is new, so the pen never writes for a page that was
    // unlocked before.
    if (game.saved.unlockJournalPage(page, where)) journalEntry->play();
}

// The band sits at the middle of the bottom edge, and its contents are anchored by their lower
// edge, so a longer message grows upwards.
void Hud::tellThatNothingIsSaved(const std::string& folder) {
    constexpr Duration readingTime = 12s; // Two lines, and a path to note down.
    const double u = game.screen.retinaMultiplier;
    Group& band = layer.addGroup({game.screen.size.x / 2, game.screen.size.y});
    Rectangle& backing = band.addRectangle({}, {}, black);
    Label& label = band.addLabel(game.texts()[Ui::cannotSave] + '\n' + folder,
                                 {game.myFont(), 15 * u, 450 * u, Align::centre}, {0, -10 * u});
    // Sized only now, because the label's height depends on how the folder's path wraps. The label
    // stands 10 units above the edge, so 20 units more than its height leave 10 above and 10
    // below.
    backing.size = {game.screen.size.x, label.size.y + 20 * u};
    backing.alpha = 0.85;
    backing.anchor = label.anchor = {0.5, 1};
    // Stays for 12 seconds, fades during the thirteenth and is then emptied.
    director.animate(band, 1000ms).fadeTo(0).after(readingTime).then([&band] { band.clear(); });
}

void Hud::doSuperItemTutuorial() {
    // Null when the gnome has no icon on the page in view. The flag then drops to false, which
    // lets the satchel answer the player again without a lesson.
    const Node* gnome = satchel_->iconOnPage(invGardenGnome);
    // A quick player can be on the way out before the lesson begins, and it must not follow them.
    superItemTutorialIsActive = gnome && !game.stagehand.isChangingScene();
    if (!superItemTutorialIsActive) return;
    changeHUDtoSuperItemTutorial();
    tutorial->show(gnome->toStage().x, [this] { selectItem(invGardenGnome); });
}

void Hud::startHintCountdown() { countdown->start(); }

void Hud::stopHintCountdown() { countdown->stop(); }

bool Hud::hintIsDecrementing() const { return countdown->isRunning(); }

} // namespace vellmoor
