#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The mug on the basin's shelf: Grandpa's toothbrushes on the left, and among them, on the right, a pencil that
/// has no business there. The two meet along the slant of the brushes.
class ToothbrushHolder : public CloseUp {
public:
    explicit ToothbrushHolder(Game& game) : CloseUp(game, "vm2_closeup_toothbrushholder_bg.jpg") {
        Image& withoutPencil =
            overlay("vm2_closeup_toothbrushholder_pencil.jpg", {561, 166}, gameData.toothbrushPencilTaken);
        describe("toothbrushes", {375, 170}, hotspotSize, Text::toothbrushes).corners.topRight.x = slant;
        Rectangle& pencil = hotspot("pencil", {575, 170}, hotspotSize);
        pencil.corners.topLeft.x = slant;
        pencil.onTap([this, &withoutPencil] {
            if (takeItem(gameData.toothbrushPencilTaken, invUnsharpenedPencil, Text::pencilTaken)) withoutPencil.show();
        });
    }

private:
    static constexpr Vec2 hotspotSize{200, 300};
    static constexpr double slant = 90;
};

} // namespace

std::unique_ptr<Scene> makeToothbrushHolder(Game& game) { return std::make_unique<ToothbrushHolder>(game); }

} // namespace vellmoor
