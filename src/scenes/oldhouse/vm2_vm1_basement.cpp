#include "scenes/common/Place.hpp"
#include "scenes/oldhouse/LightLoop.hpp"

#include <optional>

namespace vellmoor {
namespace {

/// The cellar under the foyer in 1999, down the wooden stairs from the basement door. Pitch dark but for the little
/// panel of lamps on Grandpa's lab door, whose light runs round and round, until the storm lantern on its hook is lit.
/// Then the workbench clutter shows, with a clockwork mouse on the floor; the door opens to the light puzzle.
class OldBasement : public Room {
public:
    explicit OldBasement(Game& game)
        : Room(game, storyOf(game).oldBasementLanternLit ? "vm2_vm1_basement_bg2.jpg" : "vm2_vm1_basement_bg1.jpg",
               MapLocation::oldBasement) {
        overlay("vm2_vm1_basement_mouse.jpg", mousePlace, lit() && !gameData.mechanicalMouseTaken);
        overlay("vm2_vm1_basement_dooropen.jpg", {225, 234}, lit() && gameData.lightPuzzleSolved);
        if (!gameData.lightPuzzleSolved) runDoorPanel();
        addHotspots();
    }

private:
    static constexpr Vec2 mousePlace{444, 427};
    static constexpr Vec2 labDoor{220, 220};
    static constexpr Vec2 lantern{800, 150};

    [[nodiscard]] bool lit() const { return gameData.oldBasementLanternLit; }

    /// The door's lock shows its chase in miniature, in the dark as in the light, until it is solved.
    void runDoorPanel() {
        std::vector<Image*> lights;
        for (int lamp = 1; lamp <= LightLoop::lamps; ++lamp) {
            const auto [column, row] = LightLoop::cellOf(lamp);
            Image& light = overlay("vm2_vm1_basement_lit.png", {201.0 + 15 * column, 132.0 + 15 * row});
            light.blend = Blend::add;
            lights.push_back(&light);
        }
        chase.emplace(*this, std::move(lights), 0.2);
        chase->runFrom(1);
    }

    void addHotspots() {
        hotspot("mouse", mousePlace, {160, 200}).onTap([this] {
            if (lit() && !gameData.mechanicalMouseTaken) leave(vm2_vm1_closeup_mouse, zoomAndFade(mousePlace));
        });
        hotspot("labDoor", labDoor, {280, 400}).onTap([this] {
            leave(gameData.lightPuzzleSolved ? vm2_vm1_lab : vm2_vm1_closeup_lightpuzzle, zoomAndFade(labDoor));
        });
        // In the dark only the stairs and the lantern can be found; the rest of the room is a blank.
        if (!lit()) hotspot("darkness", labDoor, {1440, 726}).onTap([this] { popText(Text::basementTooDark); });
        hotspot("stairs", {530, 100}, {250, 250}).onTap([this] {
            go({vm2_vm1_foyer, fade, lit() ? "vm2_vm1_sfx_stairs2" : ""});
        });
        hotspot("lantern", lantern, {250, 300}).onTap([this] {
            if (!lit()) leave(vm2_vm1_closeup_lantern, zoomAndFade(lantern));
        });
    }

    std::optional<LightChase> chase;
};

} // namespace

std::unique_ptr<Scene> makeOldBasement(Game& game) { return std::make_unique<OldBasement>(game); }

} // namespace vellmoor
