/*
 * Winds a mouse by playing the key's frames three times. The key is shown from the start if the
 * mouse was wound before, and otherwise appears when the work begins.
 */
#include "engine/Sprite.hpp"
#include "satchel/views/Combinations.hpp"

namespace vellmoor {
namespace {

/// The mechanical mouse, which takes three turns of the winding key.
class MechanicalMouseView : public CombiningView {
public:
    explicit MechanicalMouseView(Game& game) : CombiningView(game, combinationOf(invMechanicalMouse)) {
        key.show(gameData.mechanicalMouseWound);
    }

private:
    void showWork() override {
        key.show();
        // Each turn takes 500 ms and the next starts 900 ms after it, which leaves a rest of 400
        // ms. The last ends at 2700 ms, within the hold.
        for (const Duration turn : {400ms, 1300ms, 2200ms})
            after(turn, [this] { key.play({Sequence::range(1, 8), 500ms, 1}); });
        holdBusyFor(3100ms);
    }

    Image& mouse = picture(*this, {"vm2_superitem_mouse.jpg", "vm2_superitem_mousemask.jpg"}, {0, -30});
    Sprite& key = add<Sprite>({-223, -142}, Sheet{"vm2_imagesheet_windingkey.png", {238, 238}});
};

} // namespace

std::unique_ptr<Scene> makeMechanicalMouseView(Game& game) { return std::make_unique<MechanicalMouseView>(game); }

} // namespace vellmoor
