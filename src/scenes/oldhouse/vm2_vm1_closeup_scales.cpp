#include "scenes/common/Place.hpp"
#include "scenes/oldhouse/ScaleWeights.hpp"

#include <fmt/format.h>

#include <array>
#include <optional>

namespace vellmoor {
namespace {

/// A place's spot on its tray: three weights along the bottom and two stacked on them.
Vec2 spotOf(int place) {
    static constexpr std::array<Vec2, ScaleWeights::count> spots{{
        {-158, -180},
        {-2, -180},
        {154, -180},
        {-83, -317},
        {73, -317},
        {-156, -180},
        {0, -180},
        {156, -180},
        {-81, -317},
        {75, -317},
    }};
    return spots.at(place - 1);
}

bool isUpperRow(int place) { return spotOf(place).y < -200; }

/// The balance on the study desk, close: two brass trays on their columns, a pyramid of five coloured weights on
/// each, and a needle between them that leans towards the heavier side. A tap picks a weight up and a tap on another
/// swaps the two; when each colour weighs the same on both trays, the chain that holds the painting lets go. Until
/// the missing weight from the attic is laid in its gap, nothing can be moved.
class Scales : public CloseUp {
public:
    explicit Scales(Game& game) : CloseUp(game, "vm2_vm1_closeup_scale_bg.jpg") {
        addWeights();
        needle.anchor = {0.5, 0.91};
        if (!gameData.scaleWeightPlaced) addWeightCatcher();
        leftTray.position.y = rightTray.position.y = settlingHeight;
        restack();
        balance();
    }

private:
    static constexpr double settlingHeight = 460;

    struct Piece {
        Group* group;
        Image* picture;
        Image* glow;
    };

    static Group& addTray(Group& scene, double x, std::string_view picture, std::string_view mask) {
        Group& tray = scene.addGroup({x, 0});
        masked(tray.addImage(picture), mask);
        return tray;
    }

    Group& trayOf(int place) { return ScaleWeights::onLeft(place) ? leftTray : rightTray; }

    void addWeights() {
        for (int weight = 1; weight <= ScaleWeights::count; ++weight) {
            const int place = weights.placeOf(weight);
            Group& group = trayOf(place).addGroup(spotOf(place));
            Image& picture = masked(overlay(group, fmt::format("vm2_vm1_closeup_scale_weight{}.jpg", weight), {}, true),
                                    "vm2_vm1_closeup_scale_weightmask.jpg");
            if (weight == missing) picture.show(gameData.scaleWeightPlaced);
            Image& glow = overlay(group, "vm2_vm1_closeup_scale_weightglow.png", {});
            glow.blend = Blend::add;
            group.hotspot(fmt::format("weight{}", weight), {0, 26}, {100, 125}).onTap([this, weight] {
                if (!gameData.scalesBalanced) tapWeight(weight);
            });
            pieces.at(weight - 1) = {&group, &picture, &glow};
        }
    }

    /// Until the weight from the attic lies in its gap, the scales take every tap.
    void addWeightCatcher() {
        Rectangle& catcher = everywhere("scales");
        catcher.onTap([this, &catcher] {
            useItem(invScaleWeight, Text::scalesRule, [this, &catcher] {
                playSFX("vm2_vm1_sfx_scale_weight");
                useUp(invScaleWeight, gameData.scaleWeightPlaced);
                pieces.at(missing - 1).picture->show();
                catcher.remove();
            });
        });
    }

    void tapWeight(int weight) {
        if (selected == weight) select(std::nullopt);
        else if (!selected) select(weight);
        else swapWith(weight);
    }

    void select(std::optional<int> weight) {
        if (selected) pieces.at(*selected - 1).glow->hide();
        selected = weight;
        if (selected) pieces.at(*selected - 1).glow->show();
    }

    void swapWith(int weight) {
        const int other = *selected;
        playSFX("vm2_vm1_sfx_scale_weight");
        const bool acrossTrays = !weights.onSameTray(weight, other);
        weights.swap(weight, other);
        remember(gameData.scaleWeightPlace, weights.places());
        for (const int moved : {weight, other}) {
            const int place = weights.placeOf(moved);
            Group& group = *pieces.at(moved - 1).group;
            group.moveInto(trayOf(place));
            group.position = spotOf(place);
        }
        restack();
        select(std::nullopt);
        if (acrossTrays) balance();
    }

    /// Within a tray, the two weights on top are drawn over the three they stand on.
    void restack() {
        for (int weight = 1; weight <= ScaleWeights::count; ++weight)
            if (isUpperRow(weights.placeOf(weight))) pieces.at(weight - 1).group->toFront();
    }

    /// The trays find their heights and the needle its lean; a level balance is solved for good before they move.
    void balance() {
        const bool solved = weights.isBalanced();
        if (solved) {
            remember(gameData.scalesBalanced);
            markHintDone(Hint::balanceScales);
        }
        animate(leftTray, 2000ms).yTo(ScaleWeights::trayHeight(weights.leftLoad())).ease(Ease::outBounce);
        animate(needle, 2500ms).rotateTo(weights.needleAngle()).ease(Ease::outElastic);
        animate(rightTray, 2000ms)
            .yTo(ScaleWeights::trayHeight(weights.rightLoad()))
            .ease(Ease::outBounce)
            .holdingBusy()
            .then([this, solved] {
                if (solved) letGoOfThePainting();
            });
    }

    void letGoOfThePainting() {
        playSFX("vm2_vm1_sfx_solve_scales");
        after(500ms, [this] { leave(vm2_vm1_study); }).holdingBusy();
    }

    /// The weight that lies in the attic's trunk until it is brought here.
    static constexpr int missing = 5;

    ScaleWeights weights{gameData.scaleWeightPlace};
    Group& leftTray =
        addTray(*this, 225, "vm2_vm1_closeup_scale_lefttray.jpg", "vm2_vm1_closeup_scale_lefttraymask.jpg");
    Group& rightTray =
        addTray(*this, 736, "vm2_vm1_closeup_scale_righttray.jpg", "vm2_vm1_closeup_scale_righttraymask.jpg");
    Image& dial =
        masked(overlay("vm2_vm1_closeup_scale_dialbg.jpg", {476, 545}, true), "vm2_vm1_closeup_scale_dialbgmask.jpg");
    Image& needle = overlay("vm2_vm1_closeup_scale_dial.png", {475, 742}, true);
    std::array<Piece, ScaleWeights::count> pieces{};
    std::optional<int> selected;
};

} // namespace

std::unique_ptr<Scene> makeScales(Game& game) { return std::make_unique<Scales>(game); }

} // namespace vellmoor
