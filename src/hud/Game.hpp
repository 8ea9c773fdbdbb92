#pragma once

#include "engine/Engine.hpp"
#include "hud/Hud.hpp"
#include "runtime/Music.hpp"
#include "runtime/SavedGame.hpp"
#include "runtime/Screen.hpp"
#include "runtime/Sound.hpp"
#include "stagehand/Stagehand.hpp"

namespace vellmoor {

/// One run of the game, and all of its state. It plays as its engine steps.
class Game {
public:
    /// Loads the saved game and shows the splash. The engine and the folder must outlive it.
    Game(Engine& engine, Folder& saves, const std::filesystem::path& assets, SceneCatalogue scenes);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    /// Saves nothing: every event has saved its own changes.
    ~Game();

    const TextTables& texts() const { return saved.texts(); }
    bool isEnglish() const { return texts().language() == english; }
    /// The font of every text in the present language.
    Font myFont() const;

    /// A new game, with the player's volumes and language. The scene on show stays.
    void resetGame();
    void changeLanguage(Language language);

    Engine& engine;
    const std::filesystem::path assets;
    const Screen screen;
    SavedGame saved;
    Sound sound;
    Music music;

    /// The main menu has not yet played its opening in this run.
    bool fromTOLK = true;
    /// Raised while a change runs that must follow its show, and so is saved from a timer or a completion on purpose.
    Lock savingAfterShow;

private:
    /// Saves what the last event changed, and tells the player the first time that this fails.
    void commit();
    void showCursor();

    const Folder& saves;
    bool savingHasFailed = false;

    Group& root;
    Director director;

public:
    // Declared last: they are built on all of the above.
    Stagehand stagehand;
    Hud hud;
};

} // namespace vellmoor
