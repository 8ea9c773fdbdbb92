/*
 * Fades a bare magnet into one tied to a string. The two pictures cross over in 200 ms, while the
 * tied one springs from the half size set in the constructor to its full size.
 */
#include "satchel/views/Combinations.hpp"

namespace vellmoor {
namespace {

/// The magnet, which reaches further on a string.
class MagnetView : public CombiningView {
public:
    explicit MagnetView(Game& game) : CombiningView(game, combinationOf(invMagnet)) { tied.setScale(0.5); }

private:
    void showWork() override {
        animate(bare, 200ms).fadeTo(0);
        animate(tied, 200ms).fadeTo(1);
        animate(tied, 1500ms).scaleTo(1).ease(Ease::outElastic);
    }

    Image& bare = picture(*this, {"vm2_superitem_magnet.jpg", "vm2_superitem_magnetmask.jpg"}, {0, -90});
    Image& tied =
        picture(*this, {"vm2_superitem_magnetstring.jpg", "vm2_superitem_magnetstringmask.jpg"}, {0, -70}, hidden);
};

} // namespace

std::unique_ptr<Scene> makeMagnetView(Game& game) { return std::make_unique<MagnetView>(game); }

} // namespace vellmoor
