#pragma once

namespace vellmoor {

/// The words of the menus and the HUD. The values are the rows of `text/text_ui_*.txt`, which has no rows 20 to 28.
/// A name that ends in Touch is worded for a finger, and its twin that ends in Desktop for a mouse.
enum class Ui {
    gameTitle = 1,
    start = 2,
    continueGame = 3,
    otherGames = 4,
    options = 5,
    resetGame = 6,
    selectLanguage = 7,
    credits = 8,
    hint = 9,
    showSolution = 10,
    newJournalEntry = 11,
    musicVolume = 12,
    hintGuide = 13,
    soundVolume = 14,
    mainMenu = 15,
    ok = 16,
    cancel = 17,
    otherGamesHeaderTouch = 18,
    nextHintIn = 19, ///< Holds "0000" where the time left goes.

    instructions = 29,
    newGame = 30,
    hereTouch = 31,
    homeHelpTouch = 32,
    exploreHelpTouch = 33,
    satchelHelpTouch = 34,
    hintHelpTouch = 35,
    mapHelpTouch = 36,
    journalHelpTouch = 37,
    itemHelpTouch = 38,
    moveHelpTouch = 39,
    hereDesktop = 40,
    homeHelpDesktop = 41,
    exploreHelpDesktop = 42,
    satchelHelpDesktop = 43,
    hintHelpDesktop = 44,
    mapHelpDesktop = 45,
    journalHelpDesktop = 46,
    itemHelpDesktop = 47,
    moveHelpDesktop = 48,
    superItemHeading = 49,
    superItemBody = 50,
    continuePromptTouch = 51,
    flipTutorialTouch = 52,
    otherGamesHeaderDesktop = 53,
    continuePromptDesktop = 54,
    flipTutorialDesktop = 55,
    cannotSave = 56, ///< Followed by the save folder, on a line of its own.
};

} // namespace vellmoor
