#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// A photograph pinned by the shelf: the children's toys in their places, the purple bear sitting on the left.
class ShelfPhoto : public CloseUp {
public:
    explicit ShelfPhoto(Game& game) : CloseUp(game, "vm2_closeup_shelfphoto_bg.jpg") {
        describe("photograph", sceneCentre, sceneArtSize, Text::shelfPhotograph);
    }
};

} // namespace

std::unique_ptr<Scene> makeShelfPhoto(Game& game) { return std::make_unique<ShelfPhoto>(game); }

} // namespace vellmoor
