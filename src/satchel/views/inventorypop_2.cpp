/*
 * Uncovers a stone by wiping away the rust drawn over it, while two glows sink across it. A single
 * duration, taken from the combination, drives the wipe and both glows, so that they start and
 * finish together.
 */
#include "satchel/views/Combinations.hpp"

namespace vellmoor {
namespace {

/// The stone V in its shell of rust, which the acid eats away from the top down.
class RustedStoneView : public CombiningView {
public:
    explicit RustedStoneView(Game& game) : CombiningView(game, combinationOf(invStoneVEncasedInRustedMetal)) {
        rust.filter = Filter::linearWipe({0, -1}, 0.05, 1);
        // The rust's own mask, at the rust's place, keeps the glows within its outline.
        burn.setMask("vm2_superitem_v1_mask.jpg", rust.position);
        firstGlow.blend = secondGlow.blend = Blend::add;
        // Both glows use the same picture, and mirroring one makes them differ.
        secondGlow.scale.x = -1;
    }

private:
    void showWork() override {
        const Duration etching = combination.shown;
        stone.show();
        firstGlow.position.y = secondGlow.position.y = -400;
        animate(firstGlow, etching).yTo(150).to(firstGlow.corners.bottomLeft.y, 650);
        // Falls 750 in the time that the first falls 550, so the two slide past each other.
        animate(secondGlow, etching).yTo(350);
        animate(rust, etching).to(rust.filter.amount, 0).holdingBusy();
    }

    Image& stone = picture(*this, {"vm2_superitem_v2.jpg", "vm2_superitem_v2_mask.jpg"}, {0, -30}, hidden);
    Image& rust = picture(*this, {"vm2_superitem_v1.jpg", "vm2_superitem_v1_mask.jpg"}, {0, -30});
    Group& burn = addGroup();
    Image& firstGlow = burn.addImage("vm2_superitem_v_burn.jpg", {0, -430});
    Image& secondGlow = burn.addImage("vm2_superitem_v_burn.jpg", {0, -430});
};

} // namespace

std::unique_ptr<Scene> makeRustedStoneView(Game& game) { return std::make_unique<RustedStoneView>(game); }

} // namespace vellmoor
