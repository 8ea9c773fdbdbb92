/*
 * Gives scenes short words for saving, the HUD, sound and music, and adds rules of its own, such
 * as a flag that lets something happen once. The soundscape is gathered while the scene is built
 * and handed over whole in comeIn. What a scene sets up for its stay is undone in onCleanUp,
 * through the actions that atCleanUp has collected.
 */
#include "scenes/common/GameScene.hpp"

#include "hud/Game.hpp"

namespace vellmoor {

GameScene::GameScene(Game& game)
    : Scene(game.engine), game(game), gameData(game.saved.gameData), hud(game.hud), whileAlive(game.engine) {}

void GameScene::leave(SceneId scene, Transition transition) { game.stagehand.leaveFor(scene, transition); }

void GameScene::saveGameData(SavedAt where) { game.saved.saveGameData(where); }

void GameScene::markHintDone(Hint hint, SavedAt where) { game.saved.markHintDone(hint, where); }

bool GameScene::firstTime(bool& slot, SavedAt where) {
    // A set slot returns before anything is saved; a clear one is saved before the caller starts
    // its show.
    if (slot) return false;
    remember(slot, where);
    return true;
}

GameScene::Action GameScene::onceShown(Action change) {
    return [this, change = std::move(change)] {
        // The hold lives until this lambda returns, so it covers what `change` saves directly, but
        // not what it puts off to a later timer.
        const Hold onPurpose = game.savingAfterShow.hold();
        change();
    };
}

StoryPhase GameScene::storyPhase() const { return StoryPhase{game.saved.userSettings.storyPhase}; }

void GameScene::beginStoryPhase(StoryPhase phase) {
    game.saved.userSettings.storyPhase = static_cast<int>(phase);
    game.saved.saveUserSettings();
}

void GameScene::useItem(Item item, Text description, const Action& action) {
    useItem(
        item, [this, description] { popText(description); }, action);
}

void GameScene::useItem(Item item, const Action& emptyHanded, const Action& action) {
    if (isSelected(item)) action();
    else if (hud.currentInv()) hud.popWrongItemText();
    else emptyHanded();
}

void GameScene::describeOrRefuse(Text description) {
    if (hud.currentInv()) hud.popWrongItemText();
    else popText(description);
}

void GameScene::refuseAtRandom() {
    switch (engine.random.between(0, 2)) {
    case 1: popText(Text::itemHasNoEffect); break;
    case 2: popText(Text::itemWontWork); break;
    default: hud.popWrongItemText();
    }
}

void GameScene::useUp(Item item, bool& done, SavedAt where) {
    updateInventory(item, removeAndClose, 0ms, where);
    remember(done, where);
}

void GameScene::useUp(Item item, Hint step, bool& done, SavedAt where) {
    markHintDone(step, where);
    useUp(item, done, where);
}

bool GameScene::takeItem(bool& taken, Item item, std::optional<Text> text, SavedAt where) {
    // A second tap ends here, so it adds no second item and plays no sound.
    if (!firstTime(taken, where)) return false;
    updateInventory(item, 0ms, where);
    playSFX("sfx_takeitem");
    if (text) popText(*text);
    return true;
}

void GameScene::playSFX(std::string_view name, double factor) { game.sound.playSFX(name, factor); }

void GameScene::playLoopingSFX(std::string_view name, double factor) { game.sound.playLoopingSFX(name, factor); }

void GameScene::stopLoopingSFX(std::string_view name) { game.sound.stopLoopingSFX(name); }

void GameScene::playMusic(std::vector<int> tracks) { game.music.playMusic(std::move(tracks)); }

void GameScene::fadeOutBGMusic(double share) { game.music.fadeOutBGMusic(share * game.saved.userSettings.musicVolume); }

void GameScene::fadeInBGMusic() { game.music.fadeInBGMusic(); }

void GameScene::changeMusicWithin(Duration fade) {
    game.music.bgMusicFadeTime = fade;
    // Later calls change the fade time but add no further clean-up action, as one restores the
    // usual time for them all.
    if (std::exchange(musicFadeChanged, true)) return;
    atCleanUp([this] { game.music.bgMusicFadeTime = Music::usualFadeTime; });
}

void GameScene::loopWhileAlive(std::string_view name, double factor) {
    playLoopingSFX(name, factor);
    // The entry keeps comeIn from fading out a loop begun in the constructor. It is not added
    // through heard(), which would create a soundscape again after keepWhatPlays and so end the
    // sounds that were to play on.
    if (soundscape) soundscape->loops.push_back({std::string(name), factor});
    atCleanUp([this, loop = std::string(name)] { stopLoopingSFX(loop); });
}

void GameScene::comeIn() {
    if (soundscape) game.sound.playSoundscape(*soundscape);
}

void GameScene::onCleanUp() {
    whileAlive.cancelAll();
    // The actions run in the order they were added. None may call atCleanUp, as growing the vector
    // could invalidate this loop's iterators.
    for (const Action& action : cleanUpActions) action();
}

} // namespace vellmoor
