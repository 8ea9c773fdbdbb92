#include "scenes/oldhouse/Cupids.hpp"

namespace vellmoor {
namespace {

/// The far end of the old upstairs hall, around the corner: the study door, locked, with a mouse hole in the skirting
/// beside it; a marble cupid on a bracket at either side of the door; and a square of the panelling under the right
/// one that is not quite like the rest. The wound mouse, once sent into the hole, is seen running in to unlock the
/// door; the cupids, once aimed, slide the panel up. Each of these is shown once, on the next visit.
class OldAroundCorner : public Room {
public:
    explicit OldAroundCorner(Game& game) : Room(game, "vm2_vm1_aroundcorner_bg.jpg", MapLocation::oldAroundCorner) {
        leftCupid.show(gameData.cupidArrowPlaced);
        mouseKey.scale = {-0.18, 0.18};
        addHotspots();
        if (gameData.woundMouseReleased && firstTime(gameData.mouseRunShown)) runTheMouse();
        if (gameData.cupidsSolved && firstTime(gameData.secretPanelRevealed)) slideThePanelUp();
    }

private:
    static constexpr Vec2 doorAt{427, 325};
    static constexpr Vec2 panelAt{621, 410};
    static constexpr Vec2 mouseHoleAt{230, 540};
    static constexpr Vec2 intoTheHole{180, 545};
    static constexpr Vec2 leftCupidAt{230, 193};
    static constexpr Vec2 rightCupidAt{623, 193};
    static constexpr Vec2 cupidSize{180, 276};
    static constexpr Vec2 roomCupidFrame{150, 188};

    void addHotspots() {
        wayBack({vm2_vm1_upstairshall});
        hotspot("mouseHole", mouseHoleAt, {150, 100}).onTap([this] {
            if (!gameData.woundMouseReleased) leave(vm2_vm1_closeup_mousehole, zoomAndFade(mouseHoleAt));
        });
        exit("wayBackAround", {1025, 240}, {450, 600}, {vm2_vm1_upstairshall});
        hotspot("rightCupid", rightCupidAt, cupidSize).onTap([this] {
            if (!gameData.cupidsSolved) leave(vm2_vm1_closeup_rightcupid, zoomAndFade(rightCupidAt));
        });
        hotspot("leftCupid", leftCupidAt, cupidSize).onTap([this] {
            if (!gameData.cupidsSolved) leave(vm2_vm1_closeup_leftcupid, zoomAndFade(leftCupidAt));
        });
        // The door answers with nothing or anything in hand, down to its foot, over the strip.
        hotspot("studyDoor", doorAt, {212, 480}).onTap([this] {
            if (gameData.woundMouseReleased) return leave(vm2_vm1_study);
            popText(Text::doorLocked);
            playSFX("vm2_vm1_sfx_study_door");
        });
        hotspot("hallPanel", panelAt, {106, 116}).onTap([this] {
            if (gameData.cupidsSolved && !gameData.tvAntennaTaken)
                leave(vm2_vm1_closeup_secrethallpanel, zoomAndFade(panelAt));
        });
    }

    /// Let go under the door's handle, the mouse drops to the boards, bounces, and whirs off into the hole; a moment
    /// later the latch gives from the other side.
    void runTheMouse() {
        after(1000ms, [this] {
            playSFX("vm2_vm1_sfx_mouse_run");
            mouseKey.play({Sequence::range(1, 8), 500ms});
            animate(mouse, 200ms).fadeTo(1);
            animate(mouse, 1000ms).yTo(600).ease(Ease::outBounce).holdingBusy().then([this] {
                animate(mouse, 2000ms)
                    .moveTo(intoTheHole)
                    .scaleTo(0.5)
                    .ease(Ease::inOutQuad)
                    .holdingBusy()
                    .then([this] {
                        playSFX("vm2_vm1_sfx_halldoor");
                        doorOpen.show();
                    });
            });
        }).holdingBusy();
    }

    /// Hidden until its run, in a holder that hides it where it has gone into the wall.
    Group& addMouse() {
        Group& mouse = maskedGroup("vm2_vm1_aroundcorner_mousegroupmask.jpg").addGroup({580, 560});
        mouse.addImage("vm2_vm1_aroundcorner_mouse.png");
        mouse.hide();
        return mouse;
    }

    /// The panel rises into the wall and leaves the antenna in its niche.
    void slideThePanelUp() {
        after(1000ms, [this] {
            playSFX("vm2_vm1_sfx_open_panel");
            panelWithAntenna.show();
            animate(cover, 1200ms).yTo(280).after(300ms).ease(Ease::inOutQuad).holdingBusy();
        }).holdingBusy();
    }

    Image& doorOpen =
        overlay("vm2_vm1_aroundcorner_dooropen.jpg", doorAt, gameData.woundMouseReleased&& gameData.mouseRunShown);
    Sprite& rightCupid =
        addCupid(*this, "vm2_vm1_imagesheet_rightcupid.jpg", {611, 211}, roomCupidFrame, gameData.cupidRightTurns);
    Sprite& leftCupid =
        addCupid(*this, "vm2_vm1_imagesheet_leftcupid_b.jpg", {237, 211}, roomCupidFrame, gameData.cupidLeftTurns);
    Group& mouse = addMouse();
    Sprite& mouseKey = mouse.add<Sprite>({37, -23}, Sheet{"vm2_imagesheet_windingkey.png", {238, 238}});
    Image& panelWithAntenna =
        overlay("vm2_vm1_aroundcorner_secretpanel1.jpg", panelAt, gameData.cupidsSolved && !gameData.tvAntennaTaken);
    Image& panelEmptied =
        overlay("vm2_vm1_aroundcorner_secretpanel2.jpg", panelAt, gameData.cupidsSolved&& gameData.tvAntennaTaken);
    Image& cover = overlay(maskedGroup("vm2_vm1_aroundcorner_panelgroupmask.jpg"), "vm2_vm1_aroundcorner_panel.jpg",
                           panelAt, !(gameData.cupidsSolved && gameData.secretPanelRevealed));
};

} // namespace

std::unique_ptr<Scene> makeOldAroundCorner(Game& game) { return std::make_unique<OldAroundCorner>(game); }

} // namespace vellmoor
