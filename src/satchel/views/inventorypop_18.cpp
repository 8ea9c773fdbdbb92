/*
 * Pours a bottle out into a rag and then closes it again. The bottle, its cap and both rags share
 * one group, so tipping the group keeps the rag at the mouth. The steps are all queued at once,
 * and only their delays keep them in order.
 */
#include "satchel/views/Combinations.hpp"

namespace vellmoor {
namespace {

// Both the group's starting height and the place it returns to, so the bottle ends where it began.
constexpr Vec2 upright{0, -50};
constexpr Vec2 pouring{100, -100};
constexpr Vec2 capOn{-70, -258};
constexpr Vec2 ragAway{-150, -70};
constexpr Vec2 ragOnMouth{-130, -60};

/// The paint thinner. All of it goes into the old rag.
class PaintThinnerView : public CombiningView {
public:
    explicit PaintThinnerView(Game& game) : CombiningView(game, combinationOf(invPaintThinner)) {
        // At 0 the wipe shows nothing of the wet rag, which is why its picture isn't created
        // hidden.
        wetRag.filter = Filter::linearWipe({0, 1}, 0.1, 0);
    }

private:
    void showWork() override {
        animate(cap, 300ms).moveTo({-60, -300}).rotateTo(10).ease(Ease::inOutQuad);
        animate(cap, 200ms).fadeTo(0).after(300ms);
        animate(dryRag, 300ms).fadeTo(1).moveTo(ragOnMouth).after(600ms);

        animate(art, 800ms).moveTo(pouring).rotateTo(-140).ease(Ease::inOutQuad).after(1000ms);
        animate(art, 200ms).moveTo({80, -70}).rotateTo(-150).after(2000ms);
        animate(art, 1500ms).moveTo(pouring).ease(Ease::outElastic).after(2200ms);
        animate(art, 500ms).rotateTo(-130).after(2200ms);
        // The wet rag lies over the dry one and is wiped in from 2500 to 4500 ms, so the dry rag
        // seems to soak.
        animate(wetRag, 2000ms).to(wetRag.filter.amount, 1).after(2500ms);
        animate(art, 800ms).moveTo(upright).rotateTo(0).ease(Ease::inOutQuad).after(3500ms);

        for (Image* rag : {&dryRag, &wetRag}) animate(*rag, 200ms).fadeTo(0).moveTo(ragAway).after(4500ms);
        // The bottle is upright again by 4300 ms, and the rags have gone by 4700 ms. The place is
        // relative to the group, so the cap lands on the neck.
        animate(cap, 300ms).moveTo(capOn).rotateTo(0).ease(Ease::outQuad).after(4800ms);
        animate(cap, 200ms).fadeTo(1).after(4800ms).holdingBusy();
    }

    Group& art = addArt(0.8, upright.y);
    Image& bottle = picture(art, {"vm2_superitem_paintthinner.jpg", "vm2_superitem_paintthinnermask.jpg"}, {0, -50});
    Image& cap = picture(art, {"vm2_superitem_paintthinnercap.jpg", "vm2_superitem_paintthinnercapmask.jpg"}, capOn);
    Image& dryRag = picture(art, {"vm2_superitem_rag1.jpg", "vm2_superitem_ragmask.jpg"}, ragAway, hidden);
    Image& wetRag = picture(art, {"vm2_superitem_rag2.jpg", "vm2_superitem_rag2mask.jpg"}, ragOnMouth);
};

} // namespace

std::unique_ptr<Scene> makePaintThinnerView(Game& game) { return std::make_unique<PaintThinnerView>(game); }

} // namespace vellmoor
