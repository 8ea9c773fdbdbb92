#include "scenes/common/Place.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace vellmoor {
namespace {

/// The grate under the hall rug: four screws, each out with the screwdriver, then the grate lifts aside and the
/// string beneath can be taken.
class Grate : public CloseUp {
public:
    explicit Grate(Game& game) : CloseUp(game, "vm2_vm1_closeup_grate_bg.jpg") {
        if (gameData.grateLifted) {
            grate.position = liftedTo;
            grate.rotation = liftedTurn;
        }
        // The grate is screwed down at a slant in the boards.
        hotspot("grate", {530, 240}, {726, 330}).onTap([this] { tapGrate(); }).rotation = 9;
        for (std::size_t k = 0; k < screws.size(); ++k) addScrew(k);
    }

private:
    static constexpr std::array<Vec2, 4> screwAt{{{877, 156}, {227, 55}, {182, 312}, {835, 416}}};
    static constexpr Vec2 liftedTo{150, 150};
    static constexpr double liftedTurn = -80;

    /// A screw's square takes every tap on it, so that the grate beneath never answers there, even once it is out.
    void addScrew(std::size_t k) {
        bool& removed = gameData.grateScrewRemoved[k];
        Image& screw = *screws[k];
        hotspot(fmt::format("screw{}", k + 1), screwAt[k], {100, 100}).onTap([this, &removed, &screw] {
            if (!removed)
                useItem(invScrewdriver, Text::grateScrew, [this, &removed, &screw] { unscrew(removed, screw); });
        });
    }

    /// The screwdriver stays in hand for the next one.
    void unscrew(bool& removed, Image& screw) {
        remember(removed);
        playSFX("vm2_vm1_sfx_unscrew_grate");
        animate(screw, 1000ms).scaleTo(1.2).rotateBy(360).fadeTo(0).ease(Ease::inOutQuad).holdingBusy();
    }

    void tapGrate() {
        if (gameData.grateStringTaken) return;
        if (gameData.grateLifted) return takeString();
        if (!allScrewsOut()) return popText(Text::grateScrewedDown);
        useUp(invScrewdriver, Hint::liftGrate, gameData.grateLifted);
        lift();
    }

    [[nodiscard]] bool allScrewsOut() const {
        return std::ranges::all_of(gameData.grateScrewRemoved, [](bool out) { return out; });
    }

    /// It rocks as it comes free, rises, swings aside onto the boards and settles.
    void lift() {
        playSFX("vm2_vm1_sfx_remove_grate");
        animate(shadow, 100ms).fadeTo(0);
        animate(grate, 100ms).rotateTo(-1);
        animate(grate, 100ms).rotateTo(1).after(200ms);
        animate(grate, 100ms).rotateTo(0).after(400ms);
        animate(grate, 500ms).scaleTo(1.1).ease(Ease::inBounce);
        animate(grate, 500ms).rotateTo(liftedTurn).moveTo(liftedTo).after(550ms).ease(Ease::inOutQuad);
        animate(grate, 500ms).scaleTo(1).after(1000ms).ease(Ease::outBounce).holdingBusy();
    }

    void takeString() {
        if (takeItem(gameData.grateStringTaken, invString, Text::stringTaken)) stringGone.show();
    }

    Image& shadow = overlay("vm2_vm1_closeup_grate_shadow.jpg", {531, 230}, !gameData.grateLifted);
    Image& stringGone = overlay("vm2_vm1_closeup_grate_string.jpg", {531, 230}, gameData.grateStringTaken);
    Image& grate = addImage("vm2_vm1_closeup_grate_grate.png", {530, 240});
    std::array<Image*, 4> screws{screwImage(0), screwImage(1), screwImage(2), screwImage(3)};

    Image* screwImage(std::size_t k) {
        return &overlay(fmt::format("vm2_vm1_closeup_grate_screw{}.png", k + 1), screwAt[k],
                        !gameData.grateScrewRemoved[k]);
    }
};

} // namespace

std::unique_ptr<Scene> makeGrate(Game& game) { return std::make_unique<Grate>(game); }

} // namespace vellmoor
