#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The landing. The study door stands open at the far left; every other door stays shut.
class Ending5 : public Room {
public:
    explicit Ending5(Game& game) : Room(game, "vm2_ending5_bg.jpg", MapLocation::landing) {
        describe("kidsStairs", {140, 100}, {400, 300}, Text::noTimeForThat).corners = {.bottomLeft = {0, -200}};
        describe("bedroom", {490, 200}, {300, 600}, Text::noTimeForThat);
        exit("study", {80, 290}, {180, 500}, {vm2_ending6});
        exit("downstairs", {1030, 363}, {400, 726}, {vm2_ending4, fade, "vm2_sfx_stairs1"});
        hotspot("lockedDoor", {730, 280}, {180, 420}).onTap([this] {
            playSFX("vm2_sfx_study_door");
            popText(Text::doorLocked);
        });
    }
};

} // namespace

std::unique_ptr<Scene> makeEnding5(Game& game) { return std::make_unique<Ending5>(game); }

} // namespace vellmoor
