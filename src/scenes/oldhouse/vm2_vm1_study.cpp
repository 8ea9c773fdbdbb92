#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// Grandpa's study in 1999, round the corner from the upstairs hall: his desk with the green lamp and a balance
/// on it, a painting over the desk chained to the balance, and the bookcase by the far wall, a pepper mill shelved
/// among the cookbooks. Once the balance is level, the chain lets the painting go: it drops into the panelling and
/// shows the safe behind it.
class OldStudy : public Room {
public:
    explicit OldStudy(Game& game) : Room(game, "vm2_vm1_study_bg.jpg", MapLocation::oldStudy) {
        overlay("vm2_vm1_study_greenweight.jpg", {634, 367}, gameData.scaleWeightPlaced);
        overlay("vm2_vm1_study_safeopen1.jpg", safe, gameData.oldStudySafeOpened && !gameData.deedTaken);
        overlay("vm2_vm1_study_safeopen2.jpg", safe, gameData.oldStudySafeOpened && gameData.deedTaken);
        overlay("vm2_vm1_study_peppermill.jpg", {878, 350}, !gameData.pepperMillTaken);
        overlay("vm2_vm1_study_balanced.jpg", {657, 440}, gameData.scalesBalanced);
        // The painting shows only above the panelling, so that it vanishes into it as it drops.
        Image& painting =
            masked(overlay(maskedGroup("vm2_vm1_study_paintinggroupmask.jpg"), "vm2_vm1_study_painting.jpg",
                           paintingHung, !(gameData.scalesBalanced && gameData.oldStudyPaintingSlid)),
                   "vm2_vm1_study_paintingmask.jpg");
        addHotspots();
        if (gameData.scalesBalanced && firstTime(gameData.oldStudyPaintingSlid)) dropPainting(painting);
    }

private:
    static constexpr Vec2 safe{597, 201};
    static constexpr Vec2 paintingHung{572, 183};

    void addHotspots() {
        exit("wayOut", {100, 320}, {300, 726}, {vm2_vm1_aroundcorner});
        hotspot("bookcase", {925, 320}, {250, 726}).onTap([this] {
            if (!gameData.pepperMillTaken) leave(vm2_vm1_closeup_bookcase);
        });
        hotspot("safe", {575, 192}, {260, 204}).onTap([this] { tapPainting(); });
        hotspot("scales", {658, 408}, {200, 200}).onTap([this] {
            if (!gameData.scalesBalanced) leave(vm2_vm1_closeup_scales);
        });
    }

    void tapPainting() {
        if (!gameData.scalesBalanced) popText(Text::paintingChained);
        else if (!gameData.oldStudySafeOpened) leave(vm2_vm1_closeup_safe);
        else if (!gameData.deedTaken) leave(vm2_vm1_closeup_insidesafe);
    }

    /// A moment after the player comes back from the balance, the painting sinks out of sight.
    void dropPainting(Image& painting) {
        animate(painting, 800ms).yTo(320).after(1200ms).ease(Ease::inQuad).holdingBusy();
    }
};

} // namespace

std::unique_ptr<Scene> makeOldStudy(Game& game) { return std::make_unique<OldStudy>(game); }

} // namespace vellmoor
