#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// Grandpa's bathroom off the bedroom: a basin under the medicine cabinet, the toothbrush mug on its shelf, the tub
/// in its tiled alcove and the toilet by the window. The cabinet is a lock in disguise: set right, it lifts the tub
/// on its pistons, and under it lies the wrench.
class Bathroom : public Room {
public:
    explicit Bathroom(Game& game) : Room(game, "vm2_bathroom_bg{}.jpg", MapLocation::bathroom) {
        const bool solved = gameData.medicineCabinetSolved;
        const bool raised = gameData.bathtubRaised;
        overlay("vm2_bathroom_pencil.jpg", {167, 269}, !gameData.toothbrushPencilTaken);
        Image& emptyAlcove = overlay("vm2_bathroom_tubblock2.jpg", {722, 416}, solved);
        Group& alcove = maskedGroup("vm2_bathroom_tubgroupmask.jpg");
        Image& tub = masked(overlay(alcove, "vm2_bathroom_tub.jpg", raised ? tubUp : tubDown, solved),
                            "vm2_bathroom_tubmask.jpg");
        Image& wrench = overlay(alcove, "vm2_bathroom_wrench.jpg", raised ? wrenchUp : wrenchDown,
                                solved && raised && !gameData.tubNookWrenchTaken);
        Image& pistons = overlay("vm2_bathroom_tubblock.png", {675, 553}, solved && raised);
        Image& openCabinet = overlay("vm2_bathroom_cabinetopen.jpg", {300, 135}, gameData.medicineCabinetDoorOpen);
        addHotspots(openCabinet);
        if (solved && firstTime(gameData.bathtubRaised)) raise({emptyAlcove, tub, wrench, pistons});
    }

private:
    static constexpr Vec2 tubDown{697, 532};
    static constexpr Vec2 tubUp{697, 434};
    static constexpr Vec2 wrenchDown{629, 596};
    static constexpr Vec2 wrenchUp{629, 498};
    static constexpr Vec2 toothbrushes{220, 300};
    static constexpr Vec2 tubSpot{697, 500};
    static constexpr Vec2 cabinet{270, 130};

    struct Lift {
        Image& emptyAlcove;
        Image& tub;
        Image& wrench;
        Image& pistons;
    };

    void addHotspots(Image& openCabinet) {
        if (!gameData.toothbrushPencilTaken)
            zoomIn("toothbrushHolder", toothbrushes, {240, 150}, vm2_closeup_toothbrushholder);
        hotspot("tub", tubSpot, {450, 500}).onTap([this] { tapTub(); });
        hotspot("medicineCabinet", cabinet, {250, 160}).onTap([this, &openCabinet] { tapCabinet(openCabinet); });
        hotspot("toilet", {1002, 480}, {160, 300}).onTap([this] { playSFX("vm2_sfx_toilet_flush"); });
        wayBack({vm2_masterbedroom});
    }

    void tapTub() {
        if (!gameData.medicineCabinetSolved) popText(Text::tubOnPistons);
        else if (gameData.bathtubRaised && !gameData.tubNookWrenchTaken)
            leave(vm2_closeup_tubnook, zoomAndFade(tubSpot));
    }

    /// The first tap only swings the door open; behind it the shelves are the puzzle.
    void tapCabinet(Image& openCabinet) {
        if (!gameData.medicineCabinetDoorOpen) {
            remember(gameData.medicineCabinetDoorOpen);
            playSFX("vm2_sfx_open_medicine_cabinet");
            openCabinet.show();
        } else if (!gameData.medicineCabinetSolved) {
            leave(vm2_closeup_medicinecabinet, zoomAndFade(cabinet));
        }
    }

    /// The tub is already saved as raised: a game killed during the rise finds it up. The pistons push it out of
    /// its alcove, the nook under it coming up with it.
    void raise(const Lift& lift) {
        after(1500ms, [this, lift] {
            for (Image* picture : {&lift.emptyAlcove, &lift.tub, &lift.wrench}) picture->show();
            animate(lift.tub, 1000ms).moveTo(tubUp).ease(Ease::inOutQuad);
            animate(lift.wrench, 1000ms).moveTo(wrenchUp).ease(Ease::inOutQuad);
            lift.pistons.hide();
            animate(lift.pistons, 1000ms).fadeTo(1).holdingBusy();
        }).holdingBusy();
    }
};

} // namespace

std::unique_ptr<Scene> makeBathroom(Game& game) { return std::make_unique<Bathroom>(game); }

} // namespace vellmoor
