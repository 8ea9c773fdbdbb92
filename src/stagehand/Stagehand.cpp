/*
 * Carries out scene changes and item views on layers of their own. Once a change is accepted,
 * `begin` records it, tells the listener, starts the animations and builds the new scene into
 * `nextView`. Each kind of transition leads to `endTransition`, which drops the old scene, moves
 * the new one into `currentView` and lets go of `busy`. An item view lives in `invPopUpView` and
 * goes when its scene does. The listener is called without a null check, so it must be set before
 * the first change or view.
 */
#include "stagehand/Stagehand.hpp"

#include "engine/Engine.hpp"
#include "runtime/SavedGame.hpp"
#include "runtime/Warn.hpp"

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
      stagehandView(parent.addGroup(screen.sceneOffset)) {
    stagehandView.setScale(screen.sceneScale);
    // Puts the first room in place of a remembered name that is unknown, has no maker or is of a
    // kind where no game continues.
    saved.userSettings.rememberedRoom = nameOf(rememberedRoom());
}

SceneId Stagehand::rememberedRoom() const {
    const auto room = sceneNamed(saved.userSettings.rememberedRoom);
    return room && isRemembered(kindOf(*room)) && catalogue.find(*room) ? *room : firstRoom;
}

bool Stagehand::changeScene(SceneId scene, Transition transition) {
    if (!accepts(scene)) return false;
    begin(scene, transition);
    return true;
}

bool Stagehand::leaveFor(SceneId scene, Transition transition) {
    // `accepts` has to come first, because `forceScene` alone would ignore a raised `busy` and
    // rebuild the present scene.
    return accepts(scene) && forceScene(scene, transition);
}

bool Stagehand::forceScene(SceneId scene, Transition transition) {
    // Even a forced change is refused during a transition, whose callbacks still count on
    // `incoming`.
    if (isChangingScene() || !lookUp(scene)) return false;
    if (current) current->cleanUp();
    begin(scene, transition);
    return true;
}

const SceneCatalogue::Factory* Stagehand::lookUp(SceneId scene) const {
    const auto* factory = catalogue.find(scene);
    if (!factory) warn("the scene " + std::string(nameOf(scene)) + " is not built yet");
    return factory;
}

// `lookUp` stands last because it warns: a change refused for another reason leaves no warning.
bool Stagehand::accepts(SceneId scene) const { return scene != scene_ && !engine.busy && lookUp(scene); }

void Stagehand::begin(SceneId scene, Transition transition) {
    // Held from the first step, so that a change asked for by the listener or by the new scene
    // while it is built is refused.
    transitionHold = engine.busy.hold();
    scene_ = scene;
    const SceneKind kind = kindOf(scene);
    // From a room to the journal and on to the map, this stays the room, so both close back to it.
    if (kind != SceneKind::satchelTool) returnScene_ = scene;
    if (isRemembered(kind)) {
        saved.userSettings.rememberedRoom = nameOf(scene);
        saved.saveUserSettings();
    }

    // A close-up without a back button makes neither call and leaves the button as it was. The
    // qualifier is needed because the member `isCloseUp` hides the free function.
    if (hasBackButton(kind)) listener->showBackButton();
    else if (!vellmoor::isCloseUp(kind)) listener->hideBackButton();
    listener->makeWayFor(scene);

    // Started first, so that an animation of the new scene that is just as long finds the transition over.
    play(transition);
    incoming = &nextView.adopt(build(*catalogue.find(scene)));
    incoming->comeIn();
}

void Stagehand::play(Transition transition) {
    const auto end = [this] { endTransition(); };
    switch (transition.kind) {
        using enum Transition::Kind;
    // Even a cut ends through the director: `begin` sets `incoming` only after `play` returns, and
    // `endTransition` dereferences it.
    case cut: director.after(0ms, end); break;
    case zoomAndFade:
        director.animate(currentView, fadeTime).scaleTo(zoom).moveTo(-transition.point).after(beat);
        [[fallthrough]];
    case fade:
        // The scene going out is not seen to move under the one fading in, unless it zooms.
        if (transition.kind == fade) currentView.holdStill();
        nextView.hide();
        director.animate(nextView, fadeTime).fadeTo(1).after(beat).then(end);
        break;
    case fadeToColor:
        currentView.holdStill();
        nextView.hide();
        coverWith(transition.color);
        break;
    case slide:
        // With `slideRight` the new scene starts one scene width to the right while the old one
        // leaves by the same width to the left. Equal time and easing keep their edges together.
        nextView.position = transition.point;
        director.animate(currentView, transition.slideTime).moveTo(-transition.point).after(beat).ease(Ease::inOutQuad);
        director.animate(nextView, transition.slideTime).moveTo({}).after(beat).ease(Ease::inOutQuad).then(end);
        break;
    }
}

void Stagehand::coverWith(Color color) {
    Rectangle& cover = effectView.addRectangle(sceneCentre, sceneArea * 3, color);
    cover.hide();
    // The scenes are swapped when the cover is opaque, after 600 ms, and `busy` is released before
    // the cover takes another 600 ms to clear.
    director.animate(cover, coverTime).fadeTo(1).then([this, &cover] {
        endTransition();
        director.animate(cover, coverTime).fadeTo(0).then([&cover] { cover.remove(); });
    });
}

void Stagehand::endTransition() {
    forgetItemView();
    invPopUpView.clear();
    currentView.clear();
    // The old scene must be cleared before the new one moves into its layer. The resets then undo
    // the zoom or slide, and the hold goes last, when everything is in place.
    current = std::exchange(incoming, nullptr);
    current->moveInto(currentView);
    resetLayer(currentView);
    resetLayer(nextView);
    transitionHold.release();
}

bool Stagehand::showInventoryPop(SceneId view) {
    if (itemViewId == view) return true;
    const auto* factory = lookUp(view);
    if (!factory) return false;

    // Must be read before `forgetItemView` sets `itemView` to null.
    const bool replacesAnother = hasItemView();
    forgetItemView();
    invPopUpView.clear();
    // A fade-out begun by `hideInventoryPop` may still be running, and its last step would clear
    // the layer with the new view in it.
    director.cancelAnimationsOf(invPopUpView);
    if (isCloseUp()) listener->hideBackButton();

    // The place beneath the veil is not seen to move while the view is open.
    currentView.holdStill();
    invPopUpView.setScale(0.8);
    invPopUpView.show(replacesAnother);
    director.animate(invPopUpView, itemViewFadeTime).fadeTo(1);
    director.animate(invPopUpView, itemViewOpeningTime).scaleTo(1).ease(Ease::outElastic).holdingBusy();
    itemViewId = view;
    itemView = &invPopUpView.adopt(build(*factory));
    return true;
}

std::unique_ptr<Scene> Stagehand::build(const SceneCatalogue::Factory& factory) {
    // Covers the construction only; `comeIn` runs with the flag down again.
    isBuilding = true;
    auto scene = factory(game);
    isBuilding = false;
    return scene;
}

void Stagehand::hideInventoryPop() {
    if (!hasItemView()) return;
    // From here on no view counts as open, though its picture stays in the layer until the fade
    // ends.
    forgetItemView();
    director.animate(invPopUpView, itemViewFadeTime).fadeTo(0).holdingBusy().then([this] {
        if (isCloseUp()) listener->showBackButton();
        invPopUpView.clear();
        currentView.letMove();
    });
}

void Stagehand::forgetItemView() {
    itemViewId.reset();
    // Both members are emptied before `cleanUp` runs, so a call back from there finds no open
    // view. The layer still owns the scene until it is cleared.
    if (Scene* view = std::exchange(itemView, nullptr)) view->cleanUp();
}

} // namespace vellmoor
