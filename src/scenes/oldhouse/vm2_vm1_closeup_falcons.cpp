#include "engine/Sprite.hpp"
#include "scenes/common/Place.hpp"
#include "scenes/oldhouse/FalconShelf.hpp"

#include <fmt/format.h>

namespace vellmoor {
namespace {

/// Where falcon 0 to 3 stands on the shelf; its jewel is set in the shelf's edge below it.
constexpr Vec2 falconAt(int falcon) { return {158.0 + 214 * falcon, 176}; }
constexpr Vec2 jewelAt(int falcon) { return {158.0 + 214 * falcon, 468}; }

/// The high shelf in the parlour: four wooden falcons on swivel perches, each over a jewel that turns with it, and
/// one perch empty until the carved falcon stands on it. Once the jewels show the colours of the television's picture
/// the two halves of the shelf's top slide apart, carrying the falcons with them, and an arm lifts out a sealed can of
/// motor oil.
class Falcons : public CloseUp {
public:
    explicit Falcons(Game& game) : CloseUp(game, "vm2_vm1_closeup_falcons_bg.jpg") {
        upperArm.anchor = {0.5, 1};
        can.anchor = {0.5, 1};
        can.named("can").onTap([this] {
            if (takeItem(gameData.sealedOilCanTaken, invSealedCanOfMotorOil, Text::motorOilTaken)) can.hide();
        });
        for (int falcon = 0; falcon < FalconShelf::falcons; ++falcon) {
            showView(falcon);
            falconSprites.at(falcon)->show(falconShown(falcon));
            // Once the shelf is open the columns let taps through to the can.
            hotspot(fmt::format("falcon{}", falcon + 1), {160.0 + 210 * falcon, 320}, {210, 726})
                .onTap([this, falcon] { tapFalcon(falcon); })
                .passesTouch();
        }
        // Set right in some earlier visit, before the television had its picture: the shelf sees it a moment after
        // the player comes in, unless the player has gone again.
        whileAlive.after(1000ms, onceShown([this] {
                             if (opens()) open();
                         }));
    }

private:
    static constexpr int carvedFalcon = 2;
    static constexpr double shelfOpenLeft = -25;
    static constexpr double shelfOpenRight = 996;
    static constexpr double armRaised = 340;
    static constexpr double armLowered = 490;
    static constexpr double lowerArmRaised = 410;

    [[nodiscard]] bool solved() const { return gameData.falconsSolved; }
    [[nodiscard]] bool falconShown(int falcon) const {
        return !solved() && (falcon != carvedFalcon || gameData.woodenFalconPlaced);
    }
    [[nodiscard]] bool opens() const {
        return gameData.tvAntennaFitted && falconShown(carvedFalcon) && shelf.showsCode();
    }

    void showView(int falcon) {
        falconSprites.at(falcon)->setFrame(shelf.viewOf(falcon));
        jewelSprites.at(falcon)->setFrame(shelf.viewOf(falcon));
    }

    void tapFalcon(int falcon) {
        if (solved()) return;
        if (!falconShown(falcon)) return placeCarvedFalcon();
        playSFX("vm2_vm1_sfx_move_falcons");
        shelf.turn(falcon);
        remember(gameData.falconTurns, shelf.turns());
        showView(falcon);
        if (opens()) open();
    }

    /// The carved falcon takes its perch as it was last turned; setting it down is not a turn, so it opens nothing.
    void placeCarvedFalcon() {
        if (isSelected(invCarvedWoodenFalcon)) {
            useUp(invCarvedWoodenFalcon, Hint::placeFalcon, gameData.woodenFalconPlaced);
            falconSprites.at(carvedFalcon)->show();
            playSFX("vm2_vm1_sfx_place_falcon");
        } else if (hud.currentInv()) {
            refuseAtRandom();
        } else {
            popText(Text::falconMissing);
        }
    }

    void open() {
        remember(gameData.falconsSolved);
        markHintDone(Hint::solveFalcons);
        after(500ms, [this] { slideApart(); }).holdingBusy();
    }

    /// The falcons ride out on the two halves of the shelf's top; then the arm comes up out of the gap and tips the
    /// can forward, with a little bounce as it stops.
    void slideApart() {
        playSFX("vm2_vm1_sfx_falcon_success");
        for (Sprite* falcon : falconSprites) falcon->hide();
        ledge.show();
        leftPanel.show();
        rightPanel.show();
        can.show();
        animate(leftPanel, 1000ms).xTo(shelfOpenLeft).ease(Ease::inOutQuad);
        animate(rightPanel, 1000ms).xTo(shelfOpenRight).ease(Ease::inOutQuad);
        animate(lowerArm, 800ms).yTo(lowerArmRaised).after(1000ms).ease(Ease::inOutQuad);
        animate(swingingArm, 800ms).yTo(armRaised).after(1000ms).ease(Ease::inQuad);
        animate(swingingArm, 1000ms).rotateTo(20).after(1000ms).ease(Ease::inOutQuad);
        // Started later, so that from 1800 ms it has the last word on the arm's angle.
        animate(swingingArm, 500ms).rotateTo(30).after(1800ms).ease(Ease::outBounce);
        holdBusyFor(2300ms);
    }

    std::vector<Sprite*> addSprites(const char* sheet, Vec2 frame, Vec2 (*at)(int)) {
        std::vector<Sprite*> made;
        for (int falcon = 0; falcon < FalconShelf::falcons; ++falcon)
            made.push_back(&add<Sprite>(at(falcon), Sheet{sheet, frame}));
        return made;
    }

    FalconShelf shelf{gameData.falconTurns};
    Image& ledge = overlay("vm2_vm1_closeup_falcons_block.jpg", {480, 342}, solved());
    /// What lies inside the shelf shows only above its top.
    Group& mechanism = maskedGroup("vm2_vm1_closeup_falcons_cangroupmask.jpg");
    Image& lowerArm =
        overlay(mechanism, "vm2_vm1_closeup_falcons_arm2.jpg", {480, solved() ? lowerArmRaised : armLowered}, true);
    Group& swingingArm = [this]() -> Group& {
        Group& arm = mechanism.addGroup({420, solved() ? armRaised : armLowered});
        arm.rotation = solved() ? 30 : 90;
        return arm;
    }();
    Image& upperArm = masked(overlay(swingingArm, "vm2_vm1_closeup_falcons_arm1.jpg", {}, true),
                             "vm2_vm1_closeup_falcons_arm1mask.jpg");
    Image& can = masked(
        overlay(swingingArm, "vm2_vm1_closeup_falcons_can.jpg", {-40, 0}, solved() && !gameData.sealedOilCanTaken),
        "vm2_vm1_closeup_falcons_canmask.jpg");
    Image& leftPanel =
        masked(overlay("vm2_vm1_closeup_falcons_leftslider.jpg", {solved() ? shelfOpenLeft : 265, 208}, solved()),
               "vm2_vm1_closeup_falcons_leftslidermask.jpg");
    Image& rightPanel =
        masked(overlay("vm2_vm1_closeup_falcons_rightslider.jpg", {solved() ? shelfOpenRight : 696, 208}, solved()),
               "vm2_vm1_closeup_falcons_rightslidermask.jpg");
    std::vector<Sprite*> falconSprites = addSprites("vm2_vm1_imagesheet_falcons.png", {198, 298}, falconAt);
    std::vector<Sprite*> jewelSprites = addSprites("vm2_vm1_imagesheet_falconjewels.png", {100, 118}, jewelAt);
};

} // namespace

std::unique_ptr<Scene> makeFalcons(Game& game) { return std::make_unique<Falcons>(game); }

} // namespace vellmoor
