#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

constexpr Way upstairs{SceneId::vm2_ending5, fade, "vm2_sfx_stairs1"};

/// The hall, with the morning coming in behind. Grandpa is upstairs, and there is no time for anything else.
class Ending4 : public Room {
public:
    explicit Ending4(Game& game) : Room(game, "vm2_ending4_bg.jpg", MapLocation::foyer) {
        describe("hall", {655, 250}, sceneArtSize, Text::noTimeForThat);
        exit("stairs", {655, 250}, {350, 600}, upstairs);
        // The flight's upper run, as a triangle under the landing.
        exit("upperStairs", {280, 180}, {400, 350}, upstairs).corners = {.bottomLeft = {0, -350}};
        wayBack({vm2_ending3});
    }
};

} // namespace

std::unique_ptr<Scene> makeEnding4(Game& game) { return std::make_unique<Ending4>(game); }

} // namespace vellmoor
