#include "stagehand/Stagehand.hpp"

#include "engine/Engine.hpp"
#include "runtime/SavedGame.hpp"
#include "runtime/Warn.hpp"
#include "stagehand/SceneName.hpp"

namespace vellmoor {
namespace {

/// The old scene stands still for a moment, so that the tap is seen to land before anything moves.
constexpr Duration beat = 200ms;
constexpr Duration fadeTime = 800ms;
constexpr Duration coverTime = 600ms;
constexpr Duration itemViewFadeTime = 400ms;
constexpr double zoom = 2.1;

void resetLayer(Group& layer) {
    layer.position = {};
    layer.setScale(1);
    layer.show();
}

} // namespace

Stagehand::Stagehand(Group& parent, const Screen& screen, SavedGame& saved, SceneCatalogue catalogue, Game& game)
    : engine(parent.engine), saved(saved), catalogue(std::move(catalogue)), game(game),
      stagehandView(parent.addGroup(screen.sceneOffset)), returnScene_(firstRoom) {
    stagehandView.setScale(screen.sceneScale);

    std::string& room = saved.userSettings.rememberedRoom;
    if (!this->catalogue.find(room) || !scene_name::isRoom(room)) room = firstRoom;
}

bool Stagehand::isCloseUp() const { return scene_name::isCloseUp(sceneName_); }

bool Stagehand::changeScene(std::string_view name, Transition transition) {
    if (!accepts(name)) return false;
    begin(std::string(name), transition);
    return true;
}

bool Stagehand::leaveFor(std::string_view name, Transition transition) {
    return accepts(name) && forceScene(name, transition);
}

bool Stagehand::forceScene(std::string_view name, Transition transition) {
    if (isChangingScene() || !lookUp(name)) return false;
    std::string next(name);
    if (current) current->cleanUp();
    begin(std::move(next), transition);
    return true;
}

const SceneCatalogue::Factory* Stagehand::lookUp(std::string_view name) const {
    const auto* factory = catalogue.find(name);
    if (!factory) warn("there is no scene named " + std::string(name));
    return factory;
}

bool Stagehand::accepts(std::string_view name) const {
    return !scene_name::areSame(name, sceneName_) && !engine.busy && lookUp(name);
}

void Stagehand::begin(std::string name, Transition transition) {
    transitionHold = engine.busy.hold();
    sceneName_ = std::move(name);
    if (!scene_name::isSatchelTool(sceneName_)) returnScene_ = sceneName_;
    if (scene_name::isRoom(sceneName_)) {
        saved.userSettings.rememberedRoom = sceneName_;
        saved.saveUserSettings();
    }

    if (scene_name::hasBackButton(sceneName_)) listener->showBackButton();
    else if (!isCloseUp()) listener->hideBackButton();
    listener->makeWayFor(sceneName_);

    // Started first, so that an animation of the new scene that is just as long finds the transition over.
    play(transition);
    incoming = &nextView.adopt(build(*catalogue.find(sceneName_)));
    incoming->comeIn();
}

void Stagehand::play(Transition transition) {
    const auto end = [this] { endTransition(); };
    switch (transition.kind) {
        using enum Transition::Kind;
    case cut: director.after(0ms, end); break;
    case zoomAndFade:
        director.animate(currentView, fadeTime).scaleTo(zoom).moveTo(-transition.point).after(beat);
        [[fallthrough]];
    case fade:
        nextView.hide();
        director.animate(nextView, fadeTime).fadeTo(1).after(beat).then(end);
        break;
    case fadeToColor:
        nextView.hide();
        coverWith(transition.color);
        break;
    case slide:
        nextView.position = transition.point;
        director.animate(currentView, transition.slideTime).moveTo(-transition.point).after(beat).ease(Ease::inOutQuad);
        director.animate(nextView, transition.slideTime).moveTo({}).after(beat).ease(Ease::inOutQuad).then(end);
        break;
    }
}

void Stagehand::coverWith(Color color) {
    Rectangle& cover = effectView.addRectangle(sceneCentre, sceneArea * 3, color);
    cover.hide();
    director.animate(cover, coverTime).fadeTo(1).then([this, &cover] {
        endTransition();
        director.animate(cover, coverTime).fadeTo(0).then([&cover] { cover.remove(); });
    });
}

void Stagehand::endTransition() {
    forgetItemView();
    invPopUpView.clear();
    currentView.clear();
    current = std::exchange(incoming, nullptr);
    current->moveInto(currentView);
    resetLayer(currentView);
    resetLayer(nextView);
    transitionHold.release();
}

bool Stagehand::showInventoryPop(std::string_view name) {
    if (scene_name::areSame(name, itemViewName)) return true;
    const auto* factory = lookUp(name);
    if (!factory) return false;

    const bool replacesAnother = hasItemView();
    forgetItemView();
    invPopUpView.clear();
    director.cancelAnimationsOf(invPopUpView);
    if (isCloseUp()) listener->hideBackButton();

    invPopUpView.setScale(0.8);
    invPopUpView.show(replacesAnother);
    director.animate(invPopUpView, itemViewFadeTime).fadeTo(1);
    director.animate(invPopUpView, itemViewOpeningTime).scaleTo(1).ease(Ease::outElastic).holdingBusy();
    itemViewName = name;
    itemView = &invPopUpView.adopt(build(*factory));
    return true;
}

std::unique_ptr<Scene> Stagehand::build(const SceneCatalogue::Factory& factory) {
    isBuilding = true;
    auto scene = factory(game);
    isBuilding = false;
    return scene;
}

void Stagehand::hideInventoryPop() {
    if (!hasItemView()) return;
    forgetItemView();
    director.animate(invPopUpView, itemViewFadeTime).fadeTo(0).holdingBusy().then([this] {
        if (isCloseUp()) listener->showBackButton();
        invPopUpView.clear();
    });
}

void Stagehand::forgetItemView() {
    itemViewName.clear();
    if (Scene* view = std::exchange(itemView, nullptr)) view->cleanUp();
}

} // namespace vellmoor
