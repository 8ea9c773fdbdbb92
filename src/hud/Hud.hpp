#pragma once

#include "runtime/SavedAt.hpp"
#include "stagehand/Stagehand.hpp"
#include "text/Item.hpp"
#include "text/Text.hpp"

namespace vellmoor {

class HintCountdown;
class HudButtons;
class JournalEntry;
class Satchel;
class SuperItemTutorial;
class TextPop;

/// What becomes of the satchel when an item leaves it.
enum class Removal { removeAndClose, removeAndKeep };
using enum Removal;

struct PopOptions {
    bool fadeIn = false;
    Duration delay{};  ///< Before the fade-in; the fade-out is that much later too.
    bool hold = false; ///< The text stays until `releaseText`, another text or another scene.
};

/// The heads-up display: everything that lies over the scenes.
class Hud final : public Stagehand::Listener {
public:
    static constexpr int totalInstructionsPages = 8;

    Hud(Game& game, Group& parent);
    ~Hud();

    // Modes. Each slides the controls to their places, and the last one asked for wins.

    void changeHUDtoGame();
    /// No controls at all, for menus and cut-scenes.
    void changeHUDfromGameToMenu();
    /// The page arrows and the X. For the instructions, set `isInstructions` and the page first.
    void changeHUDfromGameToJournal();
    /// Only the X.
    void changeHUDfromGameToMap();
    void changeHUDfromGameToInventoryPopUp();
    void changeHUDtoSuperItemTutorial();
    void showBackButton() override;
    void hideBackButton() override;

    // The satchel. Every update clears the selection, and changes and saves the list at once; only the picture of
    // it waits for `delay`.

    /// The selected item.
    std::optional<Item> currentInv() const;
    /// Adds an item, and opens the satchel to show it.
    void updateInventory(Item item, Duration delay = 0ms, const SavedAt& where = SavedAt::current());
    void updateInventory(Item item, Removal removal, Duration delay = 0ms, const SavedAt& where = SavedAt::current());
    /// Turns an item into another, in its place.
    void updateInventory(Item item, Item replacement, Duration delay = 0ms, const SavedAt& where = SavedAt::current());
    void raiseInventory();
    /// Also clears the selection.
    void lowerInventory();
    /// Redraws the row, on its first page.
    void setInventoryItems();
    const Satchel& satchel() const { return *satchel_; }

    // Texts, in the band across the top of the screen.

    void popText(Text text, PopOptions options = {});
    /// The next of the three answers to a wrong item.
    void popWrongItemText();
    /// Fades a held text out.
    void releaseText();
    /// The text that was popped last, even if it has gone.
    std::optional<Text> lastText() const;
    /// Tells the player, across the bottom of the screen and over everything, that the game cannot be saved in this
    /// folder. Play goes on underneath.
    void tellThatNothingIsSaved(const std::string& folder);

    /// Unlocks a journal page, and holds `busy` while the pen writes it. Does nothing the second time.
    void takeNote(JournalPage page, const SavedAt& where = SavedAt::current());
    /// Points the player at the gnome in the open satchel. Set `superItemTutorialIsActive` when the gnome is taken.
    void doSuperItemTutuorial();

    /// Starts the ten minutes until the next hint, unless they are running already.
    void startHintCountdown();
    void stopHintCountdown();
    bool hintIsDecrementing() const;

    /// While true, the satchel ignores the player.
    bool superItemTutorialIsActive = false;
    /// The arrows turn the instructions, not the journal, and the X leads to the main menu.
    bool isInstructions = false;
    int currentInstructionsPage = 1;
    /// The other games are being shown after the ending, so the X leads to the credits.
    bool isOtherGames2 = false;

private:
    void makeWayFor(SceneId scene) override;

    void wireButtons();
    bool touchSatchelButton(const Touch& touch);
    void tapIcon(Item item);
    void selectItem(Item item);
    void tapMenu();
    void tapBack();
    void tapClose();
    void turnPage(int step);
    void dimArrows();
    void openJournal();
    void openTool(SceneId scene, Transition transition);
    void closeItemView();
    /// Tells whether the main menu is coming.
    bool goToMainMenu();

    Game& game;
    Group& layer;
    std::unique_ptr<SuperItemTutorial> tutorial;
    std::unique_ptr<HudButtons> buttons;
    std::unique_ptr<HintCountdown> countdown;
    std::unique_ptr<Satchel> satchel_;
    std::unique_ptr<TextPop> textPop;
    std::unique_ptr<JournalEntry> journalEntry;
    Timer waitForLock;
    Director director;
};

} // namespace vellmoor
