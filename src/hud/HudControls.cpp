// What the HUD's controls do when they are tapped.

#include "hud/Hud.hpp"

#include "hud/Game.hpp"
#include "hud/HudButtons.hpp"
#include "hud/Satchel.hpp"

namespace vellmoor {
namespace {

// Counts hints from 1, so the hint numbered hintCount is the last one.
constexpr Hint lastHint{hintCount};

} // namespace

// The handlers keep a pointer to this Hud, so it must stay where it is for as long as the buttons
// can be tapped. The satchel takes raw touches instead of taps because its handler has to be able
// to decline one.
void Hud::wireButtons() {
    buttons->satchel.node.named("satchel").onTouch([this](const Touch& touch) { return touchSatchelButton(touch); });
    buttons->menu.node.named("menu").onTap([this] { tapMenu(); });
    buttons->back.named("back").onTap([this] { tapBack(); });
    buttons->close.node.named("close").onTap([this] { tapClose(); });
    buttons->map.node.named("map").onTap([this] {
        if (buttons->mapIsRaised()) openTool(SceneId::map, fadeToColor(black));
    });
    buttons->hint.node.named("hint").onTap([this] {
        // Once the last hint has been removed there is nothing left to open, so a raised glass
        // ignores the tap.
        if (buttons->hintIsRaised() && !game.saved.removedHints.isDone(lastHint)) openTool(SceneId::hints, fade);
    });
    buttons->previous.node.named("previous").onTap([this] { turnPage(-1); });
    buttons->next.node.named("next").onTap([this] { turnPage(+1); });
}

// Acts as soon as a finger goes down, not when it lifts. Returning true uses the touch up, which
// is also what happens to later phases and to touches that arrive while the engine is busy.
bool Hud::touchSatchelButton(const Touch& touch) {
    if (!touch.began() || game.engine.busy) return true;
    if (!satchel_->isOpen()) {
        game.sound.playSFX("sfx_inv_open");
        raiseInventory();
    } else if (superItemTutorialIsActive) {
        return false; // The tutorial lies beneath, and takes this as a tap to go on.
    } else {
        game.sound.playSFX("sfx_inv_close");
        lowerInventory();
        // Item views are opened from the row, so one that is still up goes away with it.
        if (game.stagehand.hasItemView()) closeItemView();
    }
    return true;
}

// The order of the cases matters: the selected item is tested first, so a second tap on a selected
// journal deselects it and does not open it. A journal without unlocked pages is selected like any
// other item.
void Hud::tapIcon(Item item) {
    if (superItemTutorialIsActive) return;
    if (item == currentInv()) satchel_->clearSelection();
    else if (item == invBlankJournal && !game.saved.unlockedJournalPages.empty()) openJournal();
    else selectItem(item);
}

void Hud::selectItem(Item item) {
    game.sound.playSFX("sfx_click");
    satchel_->select(item);

    const auto view = game.saved.inv.nameOf(item, game.texts()).itemView;
    // An item without a view stops here, and so does one whose view is refused. Either way it
    // stays selected, and the HUD changes only for a view that is really shown.
    if (!view || !game.stagehand.showInventoryPop(itemViewScene(*view))) return;
    // The gnome's view brings in the X itself, once the player has learnt to turn him round.
    if (item != invGardenGnome || game.saved.gameData.superItemTutorialDone) changeHUDfromGameToInventoryPopUp();
}

// Without an item view, the scene change is requested first and the HUD leaves only if it is
// accepted. With one, the HUD leaves first and the request is repeated each frame until the engine
// is free.
void Hud::tapMenu() {
    if (!buttons->menu.isInPlace()) return; // Still sliding in, or already on its way out.
    game.sound.playSFX("sfx_button");
    if (!game.stagehand.hasItemView()) {
        if (goToMainMenu()) changeHUDfromGameToMenu();
        return;
    }
    changeHUDfromGameToMenu();

    // The controls are gone by now, so this request must not be lost to whatever else holds the lock by then.
    game.stagehand.hideInventoryPop();
    // Cancels its own timer before asking, so the request is made just once. If it is refused, the
    // controls that have already left are brought back.
    const auto leaveWhenFree = [this] {
        if (game.engine.busy) return;
        waitForLock.cancel();
        if (!goToMainMenu()) changeHUDtoGame();
    };
    director.after(450ms, [this, leaveWhenFree] { waitForLock = director.eachFrame(leaveWhenFree); }).holdingBusy();
}

bool Hud::goToMainMenu() {
    // A refused change stops nothing: the place's loops go on, and so do the controls.
    if (!game.stagehand.leaveFor(SceneId::mainmenu, fadeToColor(black))) return false;
    game.sound.stopLoopsAndAmbience();
    return true;
}

void Hud::tapBack() {
    // While the button is fading in or out, its alpha is not 1 and a tap does nothing.
    if (buttons->back.alpha != 1) return;
    game.sound.playSFX("sfx_button");
    game.stagehand.leaveFor(game.stagehand.rememberedRoom(), fade);
}

// What is closed depends on what is open, and an item view comes first. Each flag is cleared by
// the very test that reads it, so the next tap cannot take the same branch again. Unlike the menu
// button, this one already works while it slides in.
void Hud::tapClose() {
    if (buttons->close.isLeaving()) return;
    game.sound.playSFX("sfx_button");
    if (game.stagehand.hasItemView()) {
        closeItemView();
    } else if (std::exchange(isInstructions, false)) {
        changeHUDfromGameToMenu();
        game.stagehand.changeScene(SceneId::mainmenu, fadeToColor(black));
    } else if (std::exchange(isOtherGames2, false)) {
        changeHUDfromGameToMenu();
        game.stagehand.changeScene(SceneId::credits2, fadeToColor(black));
    } else {
        changeHUDtoGame();
        game.stagehand.leaveFor(game.stagehand.returnScene(), fade);
    }
}

void Hud::closeItemView() {
    game.stagehand.hideInventoryPop();
    changeHUDtoGame();
}

// The arrow's alpha is what keeps the page in range. On page 1 dimArrows has set the previous
// arrow to 0.5, so the tap is dropped here and the page cannot become 0.
void Hud::turnPage(int step) {
    const SlidingButton& arrow = step > 0 ? buttons->next : buttons->previous;
    if (arrow.node.alpha != 1 || arrow.isLeaving()) return;
    game.sound.playSFX("sfx_singlepageturn");
    if (isInstructions) {
        currentInstructionsPage += step;
        game.stagehand.changeScene(instructionsPageScene(currentInstructionsPage), fade);
    } else {
        // Pages count from 1 and the list from 0: going forward from page 2 gives position 3,
        // which is entry 2.
        const int position = game.saved.userSettings.currentJournalPage += step;
        game.saved.saveUserSettings();
        const JournalPage page = game.saved.unlockedJournalPages.at(position - 1);
        if (step > 0) game.stagehand.currentScene()->goToNextJournalPage(page);
        else game.stagehand.currentScene()->goToPrevJournalPage(page);
    }
    // Must follow the change of page, as it reads the new number.
    dimArrows();
}

// The 0.5 is more than a look, since turnPage refuses an arrow whose alpha is not 1. On page 5 of
// 5 only the previous arrow works; with a single page neither does.
void Hud::dimArrows() {
    const int page = isInstructions ? currentInstructionsPage : game.saved.userSettings.currentJournalPage;
    const auto lastPage = isInstructions ? totalInstructionsPages : std::ssize(game.saved.unlockedJournalPages);
    buttons->previous.node.alpha = page > 1 ? 1 : 0.5;
    buttons->next.node.alpha = page < lastPage ? 1 : 0.5;
}

// Needs at least one unlocked page, which tapIcon checks, because at() throws when the page is not
// in the list.
void Hud::openJournal() {
    const JournalPage page = game.saved.unlockedJournalPages.at(game.saved.userSettings.currentJournalPage - 1);
    game.sound.playSFX("sfx_button");
    if (!game.stagehand.leaveFor(journalPageScene(page), fade)) return;
    changeHUDfromGameToJournal();
    game.stagehand.hideInventoryPop();
}

// The hints and the map share one arrangement of the HUD, and it is put up only if the scene
// change is accepted.
void Hud::openTool(SceneId scene, Transition transition) {
    game.sound.playSFX("sfx_button");
    if (game.stagehand.leaveFor(scene, transition)) changeHUDfromGameToMap();
}

} // namespace vellmoor
