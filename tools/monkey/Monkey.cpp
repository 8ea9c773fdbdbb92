/*
 * Plays the game at random by composing script commands and running each one at once. The choices
 * all come from `random`. Each visit to the scene launches, enters, makes sixty touches and then
 * demands that some further touch still leads to another scene. The save folder outlives each
 * launch, so what `scrambleStory` or an earlier visit stored is there for the next.
 */
#include "monkey/Monkey.hpp"

#include "playtest/TouchAreas.hpp"

#include <fmt/format.h>

#include <sstream>

namespace vellmoor {
namespace {

constexpr int inputsPerVisit = 60;

// Includes the slot list with `SLOT` defined to keep the names of `bool` slots alone; `RUN` lines
// add nothing. The views point at string literals, so they stay valid.
std::vector<std::string_view> flagNames() {
    std::vector<std::string_view> names;
#define SLOT(line, Type, name, ...)                                                                                    \
    if constexpr (std::is_same_v<Type, bool>) names.emplace_back(#name);
#define RUN(...)
#include "runtime/StorySlots.inc"
#undef SLOT
#undef RUN
    return names;
}

bool isInside(const Node& node, const Node& ancestor) {
    return &node == &ancestor || (node.parent() && isInside(*node.parent(), ancestor));
}

} // namespace

Monkey::Monkey(Platform platform, const std::filesystem::path& assets, const SceneCatalogue& scenes, std::uint64_t seed,
               Recorder recorder)
    : player(platform, saves, assets, scenes, seed), script(player, nullptr), random(~seed),
      recorder(std::move(recorder)) {}

void Monkey::scrambleStory() {
    // One percentage holds for the whole game: at 0 no roll from 1 to 100 passes, at 85 about 85
    // flags in 100 do.
    const int percentSet = random.pick(std::array{0, 15, 50, 85});
    for (const std::string_view flag : flagNames())
        if (random.between(1, 100) <= percentSet) perform(fmt::format("set {} true", flag));
    if (random.between(1, 3) == 1) perform("set housePowerPhase 2");
    for (int row = 2; row <= itemCount; ++row)
        if (random.between(1, 8) == 1) perform(fmt::format("give {}", identifierOf(Item{row})));
    for (int page = 1; page <= 9; ++page)
        if (random.between(1, 3) == 1) perform(fmt::format("set page page{}", page));
}

void Monkey::play(SceneId scene, int inputs) {
    // Inputs come in whole visits, so 61 makes two visits and 120 touches.
    for (int done = 0; done < inputs; done += inputsPerVisit) {
        perform("launch");
        perform(fmt::format("enter {}", nameOf(scene)));
        for (int input = 0; input < inputsPerVisit; ++input) act();
        if (random.between(0, 1) == 0 && player.game().saved.userSettings.gameStarted) perform("resume");
        checkThereIsAWayOn();
    }
}

void Monkey::act() {
    const int roll = random.between(1, 100);
    const std::string first = somewhere();
    if (roll <= 12) perform(fmt::format("drag {} {}", first, somewhere()));
    else perform("tap " + first);

    // Mostly long enough for a transition, but often soon enough to cut in on one.
    const int pause = random.pick(std::array{0, 0, 50, 200, 450, 1000, 1100, 1600, 4000});
    if (pause > 0) perform(fmt::format("wait {}", random.between(pause / 2, pause)));
}

void Monkey::checkThereIsAWayOn() {
    // Settled before the scene is noted, so that a transition still running from the visit does
    // not pass for a way on.
    perform("settle");
    const Stagehand& stagehand = player.game().stagehand;
    const auto scene = stagehand.scene();
    for (int attempt = 0; attempt < 600; ++attempt) {
        if (stagehand.scene() != scene) return;
        // A touch while a show holds the lock is no try at all: the way on may be just where it landed.
        if (player.game().engine.busy) perform("settle");
        act();
    }
    throw std::runtime_error(fmt::format("found no way on from {}", player.sceneName()));
}

std::string Monkey::somewhere() {
    const Group& view = player.game().stagehand.view();
    const Bounds screen{{}, player.game().screen.size};
    const bool inScene = random.between(1, 10) <= 7;
    std::vector<Node*> areas = touchAreas(player.game().engine);
    std::erase_if(areas, [&](const Node* area) { return isInside(*area, view) != inScene; });

    const Vec2 fraction{random.real(0, 1), random.real(0, 1)};
    Vec2 point = areas.empty() ? screen.max * fraction : random.pick(areas)->stageCorners().at(fraction);
    if (!screen.contains(point)) point = screen.max * fraction;
    // `Player::tap` takes points in the view's coordinates and maps them back with `onStage`, so
    // the stage point is converted here.
    point = view.toLocal(point);
    return fmt::format("{:.0f} {:.0f}", point.x, point.y);
}

void Monkey::perform(const std::string& command) {
    // Recorded before it runs, so a command that fails or crashes is the last line of the replay.
    recorder(command);
    std::istringstream line(command);
    if (const auto failure = script.run(line, command)) throw std::runtime_error(*failure);
}

} // namespace vellmoor
