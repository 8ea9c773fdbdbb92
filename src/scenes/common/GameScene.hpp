#pragma once

#include "engine/Engine.hpp"
#include "hud/Hud.hpp"
#include "runtime/GameData.hpp"
#include "runtime/Phases.hpp"
#include "runtime/Soundscape.hpp"
#include "text/Hint.hpp"
#include "text/Ui.hpp"

namespace vellmoor {

class Game;

/// The one loop of crickets that all the grounds share, each place at its own level.
inline constexpr std::string_view crickets = "vm2_sfx_crickets";

/// What an area's list declares for each of its scenes, and the scene's own file defines.
using SceneMaker = std::unique_ptr<Scene>(Game&);

/// A scene with the game at hand: the words that every room, close-up, item view and menu is written in.
class GameScene : public Scene {
public:
    explicit GameScene(Game& game);

    Game& game;
    GameData& gameData;
    Hud& hud;
    /// Directs what must stop as the scene begins to leave, such as a flicker. The scene's own animations and timers
    /// play on through the transition.
    Director whileAlive;

    /// Scenes are named by their ids, spelled as the scenes: `leave(vm2_frontyard1)`.
    using enum SceneId;

    /// Cleans up and changes scene, unless `busy` is raised.
    void leave(SceneId scene, Transition transition = fade);
    void atCleanUp(Action action) { cleanUpActions.push_back(std::move(action)); }

    // The story. All that one tap changes is saved together, so make every lasting change in the tap, and let the
    // animation only show it. The tests fail a change that a timer or a completion saves, unless it is marked so.

    /// Sets a member of `gameData` and saves.
    template <class T>
    void remember(T& slot, std::type_identity_t<T> value, SavedAt where = SavedAt::current()) {
        slot = value;
        saveGameData(where);
    }
    void remember(bool& slot, SavedAt where = SavedAt::current()) { remember(slot, true, where); }
    /// For a show that plays once in a game: sets the slot, and tells whether it was still clear.
    bool firstTime(bool& slot, SavedAt where = SavedAt::current());
    void saveGameData(SavedAt where = SavedAt::current());
    void markHintDone(Hint hint, SavedAt where = SavedAt::current());
    /// Marks, where it waits, a change that must follow its show, and so is saved from a timer or a completion on
    /// purpose: a one-time show's flag that only its end may set, or a state set at a show's end that a later visit
    /// finishes. A game killed during the show plays it again.
    Action onceShown(Action change);
    [[nodiscard]] bool housePowered() const { return gameData.housePowerPhase == houseLit; }
    [[nodiscard]] StoryPhase storyPhase() const;
    /// Moves the story on to `phase`, which is saved with the settings at once.
    void beginStoryPhase(StoryPhase phase);

    // Items.

    [[nodiscard]] bool isSelected(Item item) const { return hud.currentInv() == item; }
    /// With nothing selected, describes the place; with `item`, acts; with anything else, refuses.
    void useItem(Item item, Text description, const Action& action);
    /// The same, for a place that does something of its own to an empty hand, such as a lock that rattles.
    void useItem(Item item, const Action& emptyHanded, const Action& action);
    /// The answer of a place that takes no item: its description, or a refusal if one is selected.
    void describeOrRefuse(Text description);
    /// Refuses the item in hand with any of the three answers, as likely as each other: the next one in turn, or the
    /// first or the second, whatever came before.
    void refuseAtRandom();
    /// Spends the item in hand: it leaves the satchel as the satchel closes, and `done` is set.
    void useUp(Item item, bool& done, SavedAt where = SavedAt::current());
    /// The same, on a step of the story, which is done first.
    void useUp(Item item, Hint step, bool& done, SavedAt where = SavedAt::current());
    /// Puts an item in the satchel with its sound and its text, unless `taken` is set. Tells whether it did.
    bool takeItem(bool& taken, Item item, std::optional<Text> text, SavedAt where = SavedAt::current());
    void updateInventory(Item item, Duration delay = 0ms, SavedAt where = SavedAt::current()) {
        hud.updateInventory(item, delay, where);
    }
    void updateInventory(Item item, Removal removal, Duration delay = 0ms, SavedAt where = SavedAt::current()) {
        hud.updateInventory(item, removal, delay, where);
    }
    void updateInventory(Item item, Item result, Duration delay = 0ms, SavedAt where = SavedAt::current()) {
        hud.updateInventory(item, result, delay, where);
    }
    void popText(Text text, PopOptions options = {}) { hud.popText(text, options); }

    // Sound. A scene hears the loops and ambient packages that it names near the top of its constructor, and no
    // others: as it comes in, whatever else plays fades out, and what it shares with the scene before glides to its
    // level. A refused change stops nothing, and a scene that names nothing is silent.

    void hear(std::string_view loop, double factor = 1) { heard().loops.push_back({std::string(loop), factor}); }
    void hear(const AmbientPackage& package, double factor, Duration shortestPause, Duration longestPause) {
        heard().ambience.push_back({&package, factor, shortestPause, longestPause});
    }
    /// For a scene laid over a place, such as the journal: the place's sounds play on as they are.
    void keepWhatPlays() { soundscape.reset(); }
    /// A loop of the scene's own, such as a machine's. It stops at clean-up, even on the way to the journal.
    void loopWhileAlive(std::string_view name, double factor = 1);

    void playSFX(std::string_view name, double factor = 1);
    /// For a loop of the scene's own that starts or stops while the player stays.
    void playLoopingSFX(std::string_view name, double factor = 1);
    void stopLoopingSFX(std::string_view name);

    // Music, by the numbers of its tracks, "game1.mp3" to "game10.mp3". A list plays round and round; the music goes
    // on from scene to scene until another list is asked for.

    /// The old list fades out and the new one in. Asking for the list that is playing changes nothing.
    void playMusic(std::vector<int> tracks);
    /// The present track plays on at `share` of the player's music volume, and those after it stay as quiet, until
    /// `fadeInBGMusic`.
    void fadeOutBGMusic(double share = 0);
    void fadeInBGMusic();
    /// From now until this scene is cleaned up, the music changes lists, and starts its tracks, over `fade`.
    void changeMusicWithin(Duration fade);

private:
    Soundscape& heard() { return soundscape ? *soundscape : soundscape.emplace(); }
    void comeIn() final;
    void onCleanUp() final;

    std::vector<Action> cleanUpActions;
    bool musicFadeChanged = false;
    std::optional<Soundscape> soundscape{std::in_place};
};

} // namespace vellmoor
