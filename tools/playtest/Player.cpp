/*
 * Drives a `Game` on its own `Engine` as a person would, but in stepped time. Taps, drags and
 * waits all pass through `step`, which advances the engine once and then throws `PlayError` if a
 * file was missing or a story save came at the wrong moment. Whatever takes an unknown time goes
 * through `waitUntil`, which steps until a condition holds or a minute of engine time is gone. A
 * game must be running before any touch or wait, since `game` throws otherwise. Callers give
 * points in the scene's coordinates, while the engine is pressed in stage coordinates.
 */
#include "playtest/Player.hpp"
#include "folders/BuildFolders.hpp"

#include "hud/Satchel.hpp"
#include "playtest/TouchAreas.hpp"

#include <fmt/format.h>

#include <cmath>

namespace vellmoor {
namespace {

constexpr Steps patience = 60s;
/// Scene units a frame.
constexpr double dragSpeed = 4;

std::string_view nameOf(Clock::Cause cause) {
    using enum Clock::Cause;
    switch (cause) {
    case none: return "outside any event";
    case touch: return "a touch";
    case completion: return "an animation's completion";
    case timer: return "a timer";
    case frame: return "a frame callback";
    case mouse: return "a mouse listener";
    }
    return "somewhere unknown";
}

/// A path in the project from its top folder. The compiler cache gives the compiler such paths from the build folder.
std::string_view fromProject(std::string_view path) {
    // Both a full path under the project folder and one such as `../../tools/a.cpp` come out as
    // `tools/a.cpp`. The result is a view into the argument's text, not into this local string.
    const std::string project = sourceFolder().string() + "/";
    if (path.starts_with(project)) path.remove_prefix(project.size());
    while (path.starts_with("../")) path.remove_prefix(3);
    return path;
}

std::string listReachable(Engine& engine) {
    std::vector<std::string_view> names;
    for (const Node* area : touchAreas(engine))
        if (!area->name.empty() && pointReaching(*area)) names.push_back(area->name);
    return names.empty() ? "nothing to tap" : fmt::format("only {}", fmt::join(names, ", "));
}

} // namespace

Player::Player(Platform platform, Folder& saves, std::filesystem::path assets, SceneCatalogue scenes,
               std::uint64_t seed)
    : witness(platform), saves(saves), assets(std::move(assets)), scenes(std::move(scenes)), seed(seed) {}

void Player::launch() {
    // The game refers to the engine, so it must go first. Saves made while the new `Game` is
    // constructed are not noted, since the hook is set only afterwards.
    game_.reset();
    witness.soundsStarted.clear();
    engine.reset();
    engine = std::make_unique<Engine>(witness.platform(), seed);
    game_ = std::make_unique<Game>(*engine, saves, assets, scenes);
    game_->saved.onStorySaved = [this](SaveFile file, const SavedAt& where) { noteSave(file, where); };
    checkNothingIsMissing();
}

void Player::resume() {
    launch();
    if (!game().saved.userSettings.gameStarted) throw PlayError("a game to continue", "a new one");

    // Each of these screens ignores taps until it is ready for one.
    const auto isInMenu = [this] { return game().stagehand.scene() == SceneId::mainmenu; };
    waitUntil("the main menu", [&] {
        if (!isInMenu()) tap(sceneCentre);
        return isInMenu();
    });
    waitUntil("Continue to lead into the game", [&] {
        if (const auto button = pointReaching(*engine, "continue")) tapOnStage(*button);
        return !isInMenu();
    });
    settle();
}

Game& Player::game() {
    if (!game_) throw PlayError("a running game", "none launched");
    return *game_;
}

void Player::arrange(const std::function<void(Game&)>& change) {
    if (!isRunning()) launch();
    change(*game_);
    game_->saved.commit();
    checkNothingIsMissing();
}

std::string_view Player::sceneName() {
    const auto scene = game().stagehand.scene();
    return scene ? nameOf(*scene) : "none";
}

void Player::enter(std::string_view name) {
    const auto scene = sceneNamed(name);
    if (!scene || !scenes.find(*scene)) throw PlayError("the name of a scene", name);
    enter(*scene);
}

void Player::enter(SceneId scene) {
    if (!scenes.find(scene)) throw PlayError("a built scene", nameOf(scene));
    arrange([](Game& game) {
        game.saved.userSettings.gameStarted = true;
        game.saved.saveUserSettings();
    });
    const auto transitionIsOver = [this] { return !game().stagehand.isChangingScene(); };
    waitUntil("the last transition to end", transitionIsOver);

    game().hud.changeHUDtoGame();
    if (kindOf(scene) != SceneKind::view) {
        arrange([scene](Game& game) { game.stagehand.forceScene(scene, fade); });
        return waitUntil("the transition to end", transitionIsOver);
    }
    // A view needs something to lie over, and the splash would soon move on and take the view with it.
    if (game().stagehand.scene() == SceneId::tolk) enter(game().stagehand.rememberedRoom());
    arrange([scene](Game& game) {
        game.stagehand.hideInventoryPop();
        game.stagehand.showInventoryPop(scene);
        game.hud.changeHUDfromGameToInventoryPopUp();
    });
    wait(Stagehand::itemViewOpeningTime);
}

void Player::tap(Vec2 point) { tapOnStage(onStage(point)); }

void Player::tap(std::string_view name) {
    const auto point = pointReaching(game().engine, name);
    if (!point) throw PlayError(fmt::format("{} within reach", name), listReachable(*engine));
    tapOnStage(*point);
}

// The path must hold at least one point. A leg of 10 units gives 10 / 4 = 2.5, so 3 frames, each
// moving a third of the way; a leg of no length moves nothing. Each point is mapped to the stage
// afresh, with the view as it is at that frame.
void Player::drag(std::span<const Vec2> path) {
    press(onStage(path.front()));
    for (std::size_t leg = 1; leg < path.size(); ++leg) {
        const Vec2 way = path[leg] - path[leg - 1];
        const double frames = std::ceil(way.length() / dragSpeed);
        for (int frame = 1; frame <= frames; ++frame) {
            engine->move(onStage(path[leg - 1] + way * (frame / frames)));
            step();
        }
    }
    lift(onStage(path.back()));
}

void Player::flick(std::span<const Vec2> path) {
    press(onStage(path.front()));
    for (const Vec2 point : path.subspan(1)) {
        engine->move(onStage(point));
        step();
    }
    lift(onStage(path.back()));
}

void Player::select(Item item) {
    const auto position = [&] {
        if (const auto found = game().saved.inv.positionOf(item)) return static_cast<int>(*found);
        throw PlayError(fmt::format("{} in the satchel", identifierOf(item)), "it missing");
    };
    // Called for its throw alone, so that an item not held fails at once, before any tap.
    position();

    // Planned afresh after every move: a redraw that was waiting may open, close or page the satchel meanwhile.
    const Satchel& satchel = game().hud.satchel();
    waitUntil(fmt::format("{} within reach", identifierOf(item)), [&] {
        if (engine->busy || satchel.isSliding()) return false;
        // Pages count from 0: an item at index `pageLength` is on page 1, so with page 0 shown
        // this is 1 and `satchelNext` gets tapped.
        const int pagesAway = position() / Satchel::pageLength - satchel.shownPage();
        const bool isOnShow = satchel.isOpen() && pagesAway == 0;
        const std::string_view next = isOnShow            ? identifierOf(item)
                                      : !satchel.isOpen() ? "satchel"
                                      : pagesAway > 0     ? "satchelNext"
                                                          : "satchelPrevious";
        const auto point = pointReaching(*engine, next);
        if (point) tapOnStage(*point);
        // Opening or paging the satchel gives false, so the loop goes on until the item itself was
        // tapped.
        return point && isOnShow;
    });
}

void Player::listen() {
    const auto talk = game().stagehand.scene();
    waitUntil("Continue to end the talk", [&] {
        if (const auto button = pointReaching(*engine, "continue")) tapOnStage(*button);
        wait(250ms);
        return game().stagehand.scene() != talk;
    });
    settle();
}

void Player::wait(Duration time) {
    // Rounds up, so any part of a step runs a whole one; zero runs none.
    for (Steps left = std::chrono::ceil<Steps>(time); left > Steps(0); --left) step();
}

void Player::settle() {
    Steps freeSince = game().engine.clock.now();
    waitUntil("busy to stay free", [&] {
        // While busy, the free time is taken to begin at the next step, so the second must pass
        // unbroken: a lock seen even once starts the count again.
        if (engine->busy) freeSince = engine->clock.now() + Steps(1);
        return engine->clock.now() - freeSince >= 1s;
    });
}

bool Player::heard(std::string_view sound) const {
    // `press` and `launch` empty the list, so this covers just what has sounded since the latest
    // of them.
    return std::ranges::count(witness.soundsStarted, std::string(sound) + ".wav") > 0;
}

void Player::step() {
    game().engine.step();
    checkNothingIsMissing();
    checkStepsAreWhole();
}

void Player::checkNothingIsMissing() {
    // The list is emptied before the throw, so a caller that carries on is not stopped by the same
    // entry again.
    if (!witness.missing.empty()) throw PlayError(std::exchange(witness.missing, {}).front(), "no such file");
}

/// A change saved by anything but a touch may be lost to a kill after the touch, and leave its step half done.
void Player::noteSave(SaveFile file, const SavedAt& where) {
    const Clock::Cause cause = engine->clock.cause();
    // Accepted are saves in a touch, outside any event, with `savingAfterShow` set, or while a
    // scene is being built. The others are kept rather than thrown, since this runs inside the
    // game's own save; `step` throws the first of them once the engine has returned.
    if (cause == Clock::Cause::touch || cause == Clock::Cause::none || game_->savingAfterShow ||
        game_->stagehand.isBuildingAScene())
        return;
    lateSaves.push_back(fmt::format("{} saved from {} at {}:{}", fileName(file), nameOf(cause),
                                    fromProject(where.fileName()), where.line()));
}

void Player::checkStepsAreWhole() {
    if (!lateSaves.empty()) throw PlayError("each step saved whole in its touch", std::exchange(lateSaves, {}).front());
}

void Player::waitUntil(std::string_view what, const std::function<bool()>& happened) {
    const Steps deadline = engine->clock.now() + patience;
    // The condition is tested before the deadline, so one that holds already takes no step here,
    // and one met at the last moment still counts.
    while (!happened()) {
        if (engine->clock.now() >= deadline)
            throw PlayError(what, fmt::format("{} with busy at {} after a minute", sceneName(), engine->busy.count()));
        step();
    }
}

// Press and lift each run a step, so a tap lasts two.
void Player::tapOnStage(Vec2 point) {
    press(point);
    lift(point);
}

void Player::press(Vec2 stagePoint) {
    witness.soundsStarted.clear();
    engine->press(stagePoint);
    step();
}

void Player::lift(Vec2 stagePoint) {
    engine->lift(stagePoint);
    step();
}

Vec2 Player::onStage(Vec2 scenePoint) { return game().stagehand.view().toStage(scenePoint); }

} // namespace vellmoor
