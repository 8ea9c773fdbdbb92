/*
 * Plays the taking off of a wheel as animations that are all queued at once and kept in order by
 * their delays. The wrench has turned by 1400 ms, when it and the tricycle fade and the loose
 * wheel springs to the middle.
 */
#include "satchel/views/Combinations.hpp"

namespace vellmoor {
namespace {

/// The tricycle, whose wheel comes off with the wrench.
class TricycleView : public CombiningView {
public:
    explicit TricycleView(Game& game) : CombiningView(game, combinationOf(invTricycle)) {
        // Near one end of the picture, so the wrench swings about that end and not its middle.
        wrench.anchor = {0.9, 0.5};
        wheel.setScale(0.5);
    }

private:
    void showWork() override {
        animate(wrench, 200ms).fadeTo(1);
        animate(wrench, 1200ms).xTo(130).rotateTo(180).ease(Ease::inOutQuad).after(200ms);
        animate(wrench, 200ms).fadeTo(0).after(1400ms);
        animate(tricycle, 200ms).fadeTo(0).after(1400ms);
        animate(wheel, 200ms).fadeTo(1).after(1400ms);
        animate(wheel, 2000ms).moveTo({0, -50}).scaleTo(1).ease(Ease::outElastic).after(1400ms);
        // The hold takes its length from the combination, not from the animations above, the last
        // of which ends at 3400 ms.
        holdBusyFor(combination.spentAfter);
    }

    Group& art = addArt(0.9, -30);
    Image& tricycle = picture(art, {"vm2_superitem_trike.jpg", "vm2_superitem_trikemask.jpg"}, {0, -50});
    Image& wrench = picture(art, {"vm2_superitem_trikewrench.png"}, {140, 80}, hidden);
    Image& wheel =
        picture(art, {"vm2_superitem_trikewheel.jpg", "vm2_superitem_trikewheelmask.jpg"}, {155, 82}, hidden);
};

} // namespace

std::unique_ptr<Scene> makeTricycleView(Game& game) { return std::make_unique<TricycleView>(game); }

} // namespace vellmoor
