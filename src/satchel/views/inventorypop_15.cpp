#include "satchel/views/ItemView.hpp"

namespace vellmoor {
namespace {

/// The photograph of the juggling seal's ball, which shows how to paint the cue ball.
class PhotographView : public ItemView {
public:
    explicit PhotographView(Game& game) : ItemView(game, invPhotograph) {
        picture(*this, {"vm2_superitem_polaroid.jpg", "vm2_superitem_polaroid_mask.jpg"}, {0, -90}).setScale(0.85);
        hotspot("photograph", {}, sceneArtSize).onTap([this] { popText(Text::photographOfBall); });
    }
};

} // namespace

std::unique_ptr<Scene> makePhotographView(Game& game) { return std::make_unique<PhotographView>(game); }

} // namespace vellmoor
