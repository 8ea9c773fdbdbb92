/*
 * Builds the parts of one run, shows the first scene, and from then on saves after every event of
 * the engine's clock. The saved game comes before the sound and the music, which read its
 * settings; the stagehand and the hud come last.
 */
#include "hud/Game.hpp"

#include <utility>

namespace vellmoor {

Game::Game(Engine& engine, Folder& saves, const std::filesystem::path& assets, SceneCatalogue scenes)
    : engine(engine), assets(assets), screen(engine.system.device()),
      saved(saves, assets / "text", engine.system.device().language), sound(engine, saved.userSettings),
      music(engine, saved.userSettings), saves(saves), root(engine.stage.root.addGroup()), director(engine),
      stagehand(root, screen, saved, std::move(scenes), *this), hud(*this, root) {
    // The hud has to be listening before the first scene is asked for.
    stagehand.setListener(hud);
    stagehand.changeScene(SceneId::tolk);
    hud.changeHUDfromGameToMenu();
    if (screen.isDesktop) showCursor();

    commit();
    engine.clock.afterEachEvent = [this] { commit(); };
}

Game::~Game() {
    // The hook captures this game, and the engine outlives it.
    engine.clock.afterEachEvent = nullptr;
    root.remove();
}

Font Game::myFont() const {
    return {.family = isEnglish() ? "Cochin" : "", .language = std::string(texts().language().code)};
}

void Game::resetGame() {
    saved.reset();
    // A countdown left running would go on writing its time into the fresh save.
    hud.stopHintCountdown();
    hud.superItemTutorialIsActive = false;
    music.bgMusicHasBeenSilenced = false;
    music.bgMusicFadeTime = Music::usualFadeTime;
}

void Game::changeLanguage(Language language) {
    saved.changeLanguage(language);
    hud.setInventoryItems();
}

void Game::commit() {
    // A save that works returns before the flag is touched. The first failure finds it false,
    // raises it and tells the player; later failures find it true and stay silent, even if a save
    // has worked in between.
    if (saved.commit() || std::exchange(savingHasFailed, true)) return;
    hud.tellThatNothingIsSaved(saves.location());
}

void Game::showCursor() {
    engine.system.hideCursor();
    Image& cursor = root.addImage("cursorosx.png", {screen.size.x / 2, screen.size.y - 100});
    director.onMouseMove([&cursor](Vec2 pointer) { cursor.position = pointer; });
}

} // namespace vellmoor
