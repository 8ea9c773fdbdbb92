#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// Grandpa's first workshop, through the steel door in the cellar: plaster walls, a bench under one bare bulb, and
/// his red tool box with a roll of electrical tape left on its lid. Once the tape is gone the box has nothing to
/// say, but it still keeps its taps from the room's description.
class OldWorkshop : public Room {
public:
    explicit OldWorkshop(Game& game) : Room(game, "vm2_vm1_lab_bg.jpg", MapLocation::oldLab) {
        overlay("vm2_vm1_lab_tape.jpg", {578, 344}, !gameData.toolboxTapeTaken);
        describe("workshop", sceneCentre, {1136, 726}, Text::oldWorkshop);
        hotspot("toolBox", toolBox, {200, 150}).onTap([this] {
            if (!gameData.toolboxTapeTaken) leave(vm2_vm1_closeup_toolbox, zoomAndFade(toolBox));
        });
        wayBack({vm2_vm1_basement});
    }

private:
    static constexpr Vec2 toolBox{580, 350};
};

} // namespace

std::unique_ptr<Scene> makeOldWorkshop(Game& game) { return std::make_unique<OldWorkshop>(game); }

} // namespace vellmoor
