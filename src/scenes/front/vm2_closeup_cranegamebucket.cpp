#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The bucket at the foot of the crane game, into which the power cell falls.
class CraneBucket : public CloseUp {
public:
    explicit CraneBucket(Game& game) : CloseUp(game, "vm2_closeup_cranegamebucket_bg.jpg") {
        // The slide down from the window passes over the controls.
        addImage("vm2_closeup_cranegamecontrols_bg.jpg", sceneCentre - Vec2{0, sceneArtSize.y}).toBack();

        prize.rotation = -40;
        prize.show(!gameData.laserPowerCellTaken);
        prize.named("prize").onTap([this] {
            if (takeItem(gameData.laserPowerCellTaken, invLaserBeamPowerCell, Text::powerCellTaken)) prize.hide();
        });
        if (firstTime(gameData.cranePrizeDropped)) dropPrize();
    }

private:
    static constexpr Vec2 atRest{480, 450};

    void dropPrize() {
        prize.hide();
        prize.position.y = -100;
        after(2000ms, [this] {
            prize.show();
            animate(prize, 1400ms).moveTo(atRest).ease(Ease::outBounce).holdingBusy();
        }).holdingBusy();
    }

    Group& bucket = maskedGroup("vm2_closeup_cranegamebucket_mask.jpg");
    Image& prize = masked(bucket.addImage("vm2_closeup_cranegame_ls.jpg", atRest), "vm2_closeup_cranegame_lsmask.jpg");
};

} // namespace

std::unique_ptr<Scene> makeCraneBucket(Game& game) { return std::make_unique<CraneBucket>(game); }

} // namespace vellmoor
