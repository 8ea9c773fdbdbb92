/*
 * Builds the window scene from the story flags and plays the changes that taps make to it. The
 * pictures are member initialisers, so they exist before the constructor's body sets anchors,
 * restores a raised sash and adds hotspots. The window and the jack handle share one tap handler,
 * which picks the next step from the flags. A step records its flag before its animation plays,
 * and the constructor has to rebuild the state in which that animation ends.
 */
#include "scenes/back/Water.hpp"
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// Halfway up the handkerchief rope: the study's stuck window and the broken downspout.
class OutsideWindow : public Room {
public:
    explicit OutsideWindow(Game& game) : Room(game, "vm2_outsidewindow_bg{}.jpg", MapLocation::outsideWindow) {
        hear(crickets, 0.2);
        curtains.alpha = 0.4;
        swayCurtains();
        overlay(glass, "vm2_outsidewindow_windowglass1.jpg", {}).alpha = 0.6;
        overlay(glass, "vm2_outsidewindow_windowglass2.png", {}, true);
        glass.setMask("vm2_outsidewindow_windowglass_mask.jpg");
        handle.anchor = liftingArm.anchor = {0.9, 0.9};
        // The jack stands in the window only between being placed and having done its work.
        showJack(gameData.windowJackPlaced && !gameData.studyWindowJackedOpen);
        if (gameData.studyWindowJackedOpen) {
            // Ends where jackOpen leaves the sash: 4 strokes of 21 raise it by 84, from y 230 to
            // 146.
            sash.position.y -= strokes * climb;
            uncoverGap();
        }
        overlay("vm2_outsidewindow_puzzlepiece.png", {287, 231}, !gameData.windowPuzzlePieceTaken);

        const Way down{vm2_patio, slideDown, "vm2_sfx_climb_handkerchief"};
        hotspot("window", window, {500, 600}).onTap([this] { tapWindow(); });
        exit("up", {15, 138.5}, {240, 363}, {vm2_balcony, slideUp, down.sound});
        exit("down", {15, 501.5}, {240, 363}, down);
        exit("wayBack", {703, 590}, {1440, 120}, down);
        if (!gameData.downspoutRepaired) {
            hotspot("downspout", {800, 320}, {300, 768}).onTap([this] {
                useItem(invDownspoutPiece, Text::downspoutBroken, [this] { mendDownspout(); });
            });
        }
        // The handle's spot was made along with the members, before the hotspots above, so it is
        // brought in front of them.
        handleSpot.onTap([this] { tapWindow(); }).toFront();

        leak.show(!gameData.downspoutRepaired);
        if (leak.isShown()) flow(*this, leak, 10, 800ms);
        loopWhileAlive(downspoutSound(gameData));
    }

private:
    static constexpr Vec2 window{385, 230};
    static constexpr int strokes = 4;
    /// Of the sash, in one stroke of the jack.
    static constexpr double climb = 21;

    // The order of the tests matters. The puzzle piece comes before all else, and the open window
    // is tested before windowJackPlaced, which stays set, or a later tap would pump the jack
    // again.
    void tapWindow() {
        if (!gameData.windowPuzzlePieceTaken) leave(vm2_closeup_windowpane, zoomAndFade(window));
        else if (gameData.studyWindowJackedOpen) leave(vm2_study);
        else if (gameData.windowJackPlaced) jackOpen();
        else
            useItem(
                invCarJack, [this] { rattle(); }, [this] { placeJack(); });
    }

    void rattle() {
        remember(gameData.stuckWindowTried);
        popText(Text::windowStuck);
        playSFX("vm2_sfx_stuck_window");
        for (Node* part : std::initializer_list<Node*>{&sash, &glass}) {
            // Read before either move starts: the sash goes from 230 up to 220 and bounces back to
            // 230. Read in mid-bounce, it would leave the part out of place.
            const double rest = part->position.y;
            animate(*part, 200ms).yTo(rest - 10);
            animate(*part, 500ms).yTo(rest).after(200ms).ease(Ease::outBounce).holdingBusy();
        }
    }

    void placeJack() {
        useUp(invCarJack, gameData.windowJackPlaced);
        playSFX("vm2_sfx_place_jack");
        showJack(true);
        popText(Text::jackInWindow);
    }

    void showJack(bool shown) {
        jack.show(shown);
        liftingArm.show(shown);
        handleSpot.hitTestable = shown;
    }

    void jackOpen() {
        markHintDone(Hint::jackWindowOpen);
        remember(gameData.studyWindowJackedOpen);

        playSFX("vm2_sfx_jack_window");
        handleSpot.hitTestable = false;
        // Strokes start at 0, 1000, 2000 and 3000 ms. In the first half of each the handle turns
        // and the sash rises; in the second the handle returns alone. The lifts are relative, so
        // each must end before the next begins for them to add up to the constructor's 84.
        for (int stroke = 0; stroke < strokes; ++stroke) {
            const Duration start = stroke * 1000ms;
            animate(handle, 500ms).rotateTo(-40).after(start).ease(Ease::inQuad);
            animate(handle, 500ms).rotateTo(0).after(start + 500ms).ease(Ease::outQuad);
            for (Image* part : {&liftingArm, &sash})
                animate(*part, 500ms).moveBy({0, -climb}).after(start).ease(Ease::inQuad);
        }
        after(2500ms, [this] { uncoverGap(); });
        // The fourth lift ends at 3500 ms, and only then may the jack go. The lifting arm needs a
        // fade of its own because it belongs to the opening's group, not the jack's.
        after(3500ms, [this] {
            animate(jack, 400ms).fadeTo(0);
            animate(liftingArm, 400ms).fadeTo(0);
        }).holdingBusy();
    }

    /// Keeps the glass from showing below the raised sash.
    void uncoverGap() { glass.mask.position.y = -24; }

    void mendDownspout() {
        // The sound is chosen from gameData, so the old loop is stopped before useUp is handed the
        // repaired flag. Asked afterwards, downspoutSound could name a different loop.
        stopLoopingSFX(downspoutSound(gameData));
        useUp(invDownspoutPiece, Hint::mendDownspout, gameData.downspoutRepaired);

        playSFX("vm2_sfx_place_downspout");
        loopWhileAlive(downspoutSound(gameData));
        leak.hide();
        mendedPipe.show();
        after(500ms, [this] { leave(vm2_closeup_gardengrow); }).holdingBusy();
    }

    /// One gust. The next begins before it has died down.
    void swayCurtains() {
        const double left = engine.random.between(2, 20);
        const double right = engine.random.between(10, 40);
        const Duration gust{engine.random.between(6000, 10000)};
        const Duration lull{engine.random.between(6000, 10000)};
        const Corners blown{{0, -left / 10}, {left, 0}, {right, 0}, {0, right / 10}};
        animate(curtains, gust).to(curtains.corners, blown).ease(Ease::outElastic);
        // A gust of 6000 ms starts to settle after 1000 ms and gives way to the next after 3000
        // ms. The fade below times that, and on the first round also brings the curtains from 0.4
        // to full alpha.
        animate(curtains, lull).to(curtains.corners, {}).after(gust / 6).ease(Ease::outElastic);
        whileAlive.animate(curtains, gust / 2).fadeTo(1).then([this] { swayCurtains(); });
    }

    Image& curtains =
        overlay(maskedGroup("vm2_outsidewindow_curtaingroupmask.jpg"), "vm2_outsidewindow_curtains.png", {380, 320});
    Sprite& leak = add<Sprite>({805, 435}, Sheet{"vm2_imagesheet_outsidewindow_pipe.jpg", {98, 494}});
    Image& mendedPipe = overlay("vm2_outsidewindow_repairedpipe.jpg", {850, 277}, gameData.downspoutRepaired);
    Group& glass = addGroup({384, 200});
    Group& jack = addGroup();
    Image& post = overlay(jack, "vm2_outsidewindow_jack1.png", {240, 427}, true);
    Image& handle = overlay(jack, "vm2_outsidewindow_jack2.png", {273, 437}, true);
    Image& foot = overlay(jack, "vm2_outsidewindow_jack4.jpg", {212, 582}, true);
    Group& opening = maskedGroup("vm2_outsidewindow_mask1.jpg");
    Image& sash = masked(overlay(opening, "vm2_outsidewindow_windowframe.jpg", {387, 230}, true),
                         "vm2_outsidewindow_windowframe_mask.jpg");
    Image& liftingArm = overlay(opening, "vm2_outsidewindow_jack3.png", {265, 474});
    Rectangle& handleSpot = hotspot("jackHandle", {85, 380}, {100, 150});
};

} // namespace

std::unique_ptr<Scene> makeOutsideWindow(Game& game) { return std::make_unique<OutsideWindow>(game); }

} // namespace vellmoor
