#include "engine/Sprite.hpp"
#include "scenes/back/BackSounds.hpp"
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The door to the inner laboratory, which stays shut until the new fuse is in.
class InnerLabDoor : public CloseUp {
public:
    explicit InnerLabDoor(Game& game) : CloseUp(game, "vm2_closeup_lab1door_bg{}.jpg") {
        if (!gameData.alarmClockGivenToGrandpa) hear(labHum, 0.2);
        if (housePowered()) {
            auto& lights = add<Sprite>({480, 57}, Sheet{"vm2_imagesheet_littlelights2.jpg", {1438, 198}});
            lights.play({Sequence::range(1, 4), 1200ms});
            atCleanUp([&lights] { lights.pause(); });
        }
        describe("door", {860, 400}, sceneArtSize, housePowered() ? Text::innerDoorSealed : Text::innerDoorUnpowered);
    }
};

} // namespace

std::unique_ptr<Scene> makeInnerLabDoor(Game& game) { return std::make_unique<InnerLabDoor>(game); }

} // namespace vellmoor
