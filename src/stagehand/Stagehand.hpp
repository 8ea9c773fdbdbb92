#pragma once

#include "engine/Lock.hpp"
#include "stagehand/SceneCatalogue.hpp"
#include "stagehand/Transition.hpp"

namespace vellmoor {

class SavedGame;

/// The scene manager. It shows one scene at a time, and over it at most one item view.
class Stagehand {
public:
    /// What the HUD does when scenes and views come and go.
    class Listener {
    public:
        virtual void showBackButton() = 0;
        virtual void hideBackButton() = 0;
        /// A change has been accepted, and the new scene is about to be built.
        virtual void makeWayFor(SceneId scene) = 0;

    protected:
        ~Listener() = default;
    };

    static constexpr Duration itemViewOpeningTime = 1500ms;

    /// Its layers go into `parent`. `game` is only handed on to the scenes.
    Stagehand(Group& parent, const Screen& screen, SavedGame& saved, SceneCatalogue catalogue, Game& game);

    void setListener(Listener& newListener) { listener = &newListener; }

    /// Returns false, and changes nothing, if that scene is already shown, `busy` is raised or there is no such scene.
    /// Otherwise `busy` is held to the end of the transition.
    bool changeScene(SceneId scene, Transition transition = noEffect);
    /// The same, but cleans up the present scene first if the change is going to happen.
    bool leaveFor(SceneId scene, Transition transition = noEffect);
    /// For tools: `leaveFor`, even while `busy` is raised, and even to build the present scene again.
    bool forceScene(SceneId scene, Transition transition);

    /// Replaces any other view at once. Returns false if there is no such view.
    bool showInventoryPop(SceneId view);
    /// Cleans up the open view, if there is one, and fades it out.
    void hideInventoryPop();

    /// The scene last accepted, even while it is still coming in. None before the first.
    std::optional<SceneId> scene() const { return scene_; }
    /// The scene on show, which is the old one until a transition ends. Null before the first.
    Scene* currentScene() const { return current; }
    bool isChangingScene() const { return static_cast<bool>(transitionHold); }
    /// A scene or a view is being built. What it saves then is its arrival's, which is a step of its own, whatever
    /// called for it.
    bool isBuildingAScene() const { return isBuilding; }
    bool isCloseUp() const { return scene_ && vellmoor::isCloseUp(kindOf(*scene_)); }
    /// Where the journal, the map and the hint guide close back to.
    SceneId returnScene() const { return returnScene_; }
    /// Where a saved game continues: the last room or cut-scene that was shown, or the first room.
    SceneId rememberedRoom() const;

    /// The open item view, if there is one.
    std::optional<SceneId> currentInventoryPop() const { return itemViewId; }
    bool hasItemView() const { return itemView != nullptr; }

    /// Its coordinates are those of a scene at rest.
    const Group& view() const { return stagehandView; }

private:
    const SceneCatalogue::Factory* lookUp(SceneId scene) const;
    bool accepts(SceneId scene) const;
    void begin(SceneId scene, Transition transition);
    void play(Transition transition);
    void coverWith(Color color);
    void endTransition();
    void forgetItemView();
    std::unique_ptr<Scene> build(const SceneCatalogue::Factory& factory);

    Engine& engine;
    SavedGame& saved;
    SceneCatalogue catalogue;
    Game& game;
    Listener* listener = nullptr;

    Group& stagehandView;
    Group& currentView = stagehandView.addGroup();
    Group& nextView = stagehandView.addGroup();
    Group& effectView = stagehandView.addGroup();
    Group& invPopUpView = stagehandView.addGroup(sceneCentre);

    Scene* current = nullptr;
    Scene* incoming = nullptr;
    Scene* itemView = nullptr;
    std::optional<SceneId> scene_;
    SceneId returnScene_ = firstRoom;
    std::optional<SceneId> itemViewId;
    Hold transitionHold;
    bool isBuilding = false;
    Director director{engine};
};

} // namespace vellmoor
