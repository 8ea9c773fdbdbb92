#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The tall glass vase on its stand, empty, with a box of matches lying at the bottom, out of a hand's reach. Filled
/// from the fishbowl, it floats them up to the brim, where they bob until taken.
class Vase : public CloseUp {
public:
    explicit Vase(Game& game) : CloseUp(game, "vm2_vm1_closeup_vase_bg.jpg") {
        stream.anchor = {0.5, 0};
        stream.scale.y = 0.01;
        stream.filter = Filter::wobble(200);
        water.alpha = 0.7;
        if (gameData.vaseFilled) {
            matches.position = afloat;
            matches.rotation = tilt;
            bob();
        }

        everywhere("vase").onTap([this] {
            if (!gameData.vaseFilled) useItem(invFishbowlFilledWithWater, Text::vaseTooNarrow, [this] { fill(); });
            else if (takeItem(gameData.waterproofMatchesTaken, invWaterproofMatches, Text::matchesTaken)) {
                whileAlive.cancelAll();
                matches.hide();
            }
        });
    }

private:
    static constexpr Vec2 afloat{471, 120};
    static constexpr double tilt = -50;
    static constexpr double brim = 348;

    void fill() {
        useUp(invFishbowlFilledWithWater, Hint::fillVase, gameData.vaseFilled);
        playSFX("vm2_vm1_sfx_fill_vase");
        pour();
    }

    void pour() {
        animate(stream, 600ms).to(stream.scale.y, 1.5);
        animate(stream, 200ms).fadeTo(0).after(2500ms);
        animate(water, 3000ms).yTo(brim).after(300ms).ease(Ease::inOutQuad);
        animate(matches, 2500ms).yTo(afloat.y).after(1600ms).ease(Ease::outQuad);
        animate(matches, 500ms).rotateTo(tilt).after(3200ms).ease(Ease::inOutQuad).holdingBusy().then([this] {
            bob();
        });
    }

    /// The matches ride the water: a little drift away and back, each a new one, for as long as they are here.
    void bob() {
        Random& random = engine.random;
        const Vec2 drift{static_cast<double>(random.between(-2, 2)), static_cast<double>(random.between(5, 20))};
        const double turn = tilt + random.between(-10, 10);
        whileAlive.animate(matches, 1500ms).moveTo(afloat + drift).rotateTo(turn).ease(Ease::inOutQuad);
        whileAlive.animate(matches, 1500ms)
            .moveTo(afloat)
            .rotateTo(tilt)
            .after(1500ms)
            .ease(Ease::inOutQuad)
            .then([this] { bob(); });
    }

    Group& waterGroup = maskedGroup("vm2_vm1_closeup_vase_watergroupmask.jpg");
    Image& stream = overlay(waterGroup, "vm2_vm1_closeup_vase_pouringwater.png", {480, -140}, true);
    Image& water =
        masked(overlay(waterGroup, "vm2_vm1_closeup_vase_water.jpg", {480, gameData.vaseFilled ? brim : 830}, true),
               "vm2_vm1_closeup_vase_watermask.jpg");
    Image& matches = masked(overlay("vm2_vm1_closeup_vase_matches.jpg", {471, 426}, !gameData.waterproofMatchesTaken),
                            "vm2_vm1_closeup_vase_matchesmask.jpg");
    Image& vase =
        masked(overlay("vm2_vm1_closeup_vase_vase.jpg", {475, 303}, true), "vm2_vm1_closeup_vase_vasemask.jpg");
};

} // namespace

std::unique_ptr<Scene> makeVase(Game& game) { return std::make_unique<Vase>(game); }

} // namespace vellmoor
