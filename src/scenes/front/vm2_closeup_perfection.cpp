/*
 * Runs a timed puzzle: winding the dial starts a run, pieces dropped in their holes during it stay
 * there, and when the dial reaches zero all are thrown back. The run timer, the tray's record of
 * seated pieces and the saved flags together decide what a touch may do. A full board wins only at
 * the slow speed, so the panel must be unscrewed and the switch moved first. Winning opens the
 * drawer with the book.
 */
#include "scenes/common/Place.hpp"
#include "scenes/front/ShapeTray.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace vellmoor {
namespace {

/// The shape board: nine pieces to fit before the dial runs down. Only a slow run counts, and the switch for that is
/// behind a screwed-on panel.
class ShapeBoard : public CloseUp {
public:
    explicit ShapeBoard(Game& game) : CloseUp(game, "vm2_closeup_perfection_bg.jpg") {
        hear(crickets, 0.2); // The porch's level.
        // A solved board counts every piece as held, and touchPiece then refuses them all.
        if (isSolved()) tray.fill();
        for (std::size_t index = 0; index < ShapeTray::pieces.size(); ++index) addPiece(index);
        // The pieces were added after the shadow and would cover it. A piece that is picked up
        // later goes above it again.
        shadow.toFront();

        book.named("book").onTap([this] {
            if (isSolved() && takeItem(gameData.leatherBookTaken, invLeatherBoundBook, Text::leatherBookTaken))
                book.hide();
        });
        hotspot("dial", {805, 155}, {240, 170}).onTap([this] {
            // During the 1500ms of winding, run is not pending yet, so this check alone would let
            // the dial be wound twice. The busy hold in wind covers that gap.
            if (!run.isPending() && !isSolved()) wind();
        });
        hotspot("speedLight", {805, 300}, {240, 110}).onTap([this] {
            if (!isSlow()) popText(Text::shapeBoardTooFast);
        });
        hotspot("panel", {805, 435}, {240, 160}).onTap([this] {
            if (!gameData.shapeBoardPanelOpen) useItem(invScrewdriver, Text::shapeBoardPanel, [this] { unscrew(); });
            else if (!isSlow()) switchToSlow();
        });
        // Leaving in the middle of a run must end both the timer, whose callback uses this scene,
        // and the looping sound.
        atCleanUp([this] { stopRun(); });
    }

private:
    struct Piece {
        std::size_t index;
        Group& shape;
        /// The shading that lifts it off the board until it is seated.
        Image& looseLook;

        [[nodiscard]] Vec2 start() const { return ShapeTray::pieces.at(index).start; }
        [[nodiscard]] Vec2 hole() const { return ShapeTray::pieces.at(index).hole; }
    };

    static constexpr Bounds dragArea{{30, -30}, {940, 630}};
    static constexpr double slowLightX = 854;

    [[nodiscard]] bool isSlow() const { return gameData.shapeBoardSlowTimer; }
    [[nodiscard]] bool isSolved() const { return gameData.shapeBoardSolved; }

    // The pieces.

    void addPiece(std::size_t index) {
        const auto [start, hole] = ShapeTray::pieces.at(index);
        Group& shape = addGroup(isSolved() ? hole : start);
        shape.addImage(fmt::format("vm2_closeup_perfection_p{}.png", index + 1));
        Image& looseLook = overlay(shape, fmt::format("vm2_closeup_perfection_s{}.png", index + 1), {}, !isSolved());
        pieces.push_back({index, shape, looseLook});
        // The handler keeps the index and not a reference to the Piece, because the vector may
        // move its elements as it grows.
        shape.named(fmt::format("piece{}", index + 1)).onTouch([this, index](const Touch& touch) {
            return touchPiece(pieces.at(index), touch);
        });
    }

    bool touchPiece(const Piece& piece, const Touch& touch) {
        // Refusing seated pieces here keeps them in place until timeOut clears the tray.
        if (engine.busy || tray.holds(piece.index)) return false;
        const Vec2 finger = toLocal(touch.position);
        if (touch.began()) pickUp(piece, finger);
        else if (!piece.shape.hasFocus()) return false;
        else if (touch.moved()) drag(piece, finger);
        else letGo(piece);
        return true;
    }

    void pickUp(const Piece& piece, Vec2 finger) {
        playSFX("sfx_click");
        // Keeps the piece from jumping to the finger. Touched at {215, 290} while it lies at {200,
        // 300}, it gets a grip of {15, -10}, which drag subtracts again.
        grip = finger - piece.shape.position;
        piece.shape.takeFocus();
        piece.shape.toFront();
        animate(piece.shape, 100ms).scaleTo(1.1).rotateTo(-2);
    }

    void drag(const Piece& piece, Vec2 finger) {
        // Half the piece's size keeps its edges inside the area, not just its centre: a piece 100
        // wide may go from x 80 to 890. A piece larger than the area would give std::clamp its
        // limits in the wrong order, which is undefined.
        const Vec2 margin = piece.shape.localBounds().size() / 2;
        const Vec2 wanted = finger - grip;
        piece.shape.position = {std::clamp(wanted.x, dragArea.min.x + margin.x, dragArea.max.x - margin.x),
                                std::clamp(wanted.y, dragArea.min.y + margin.y, dragArea.max.y - margin.y)};
    }

    void letGo(const Piece& piece) {
        // A quick release can come before the 100ms lift has ended, and the lift would then work
        // against the scaling back.
        cancelAnimationsOf(piece.shape);
        animate(piece.shape, 50ms).scaleTo(1).rotateTo(0);
        // Without a run the tray is not even asked, so nothing can be seated before winding. Both
        // this case and a missed hole go on to the return below; only an accepted drop skips it.
        if (!run.isPending()) popText(Text::shapeBoardNotWound);
        else if (tray.drop(piece.index, piece.shape.position)) return seat(piece);
        animate(piece.shape, 200ms).moveTo(piece.start()).holdingBusy();
    }

    void seat(const Piece& piece) {
        // The tray has already taken this piece, so the last one makes it full. At the fast speed
        // a full board does not win, and the run goes on until timeOut throws everything back.
        const bool wins = tray.isFull() && isSlow();
        // Must come before the landing animation: the timer could otherwise run out in those 100ms
        // and clear a board that is already won.
        if (wins) solve();
        playSFX("vm2_sfx_perfection_place_piece");
        animate(piece.looseLook, 100ms).fadeTo(0);
        animate(piece.shape, 100ms).moveTo(piece.hole()).holdingBusy().then([this, wins] {
            if (wins) openDrawer();
        });
    }

    void throwBack(const Piece& piece) {
        piece.shape.releaseFocus();
        // The piece may still be lifting or sliding home, and those movements would compete with
        // the throw.
        cancelAnimationsOf(piece.shape);
        piece.shape.setScale(1.1);
        animate(piece.looseLook, 100ms).fadeTo(1);
        // Height and sideways movement are eased apart, so the piece bounces as it lands but does
        // not bounce sideways.
        animate(piece.shape, 1000ms).yTo(piece.start().y).scaleTo(1).rotateTo(0).ease(Ease::outBounce);
        animate(piece.shape, 1000ms).xTo(piece.start().x).ease(Ease::outQuad).holdingBusy();
    }

    // The timer.

    void wind() {
        playSFX("vm2_sfx_perfection_timer");
        // A run that was cut short leaves the dial at some angle in between, so winding starts
        // from a known one.
        dial.rotation = 0;
        animate(shadow, 200ms).fadeTo(1);
        animate(dial, 1500ms).rotateTo(320);
        animate(runLight, 50ms).fadeTo(1).after(1450ms).holdingBusy().then([this] { startRun(); });
    }

    void startRun() {
        // The speed is read only here, when the run starts. A change of the switch does not alter
        // a run under way, so switchToSlow ends it.
        run = animate(dial, isSlow() ? 180s : 4s).rotateTo(0).then([this] { timeOut(); });
        if (isSlow()) playLoopingSFX("vm2_sfx_perfection_slow");
        else playSFX("vm2_sfx_perfection_fast");
    }

    void stopRun() {
        run.cancel();
        stopLoopingSFX("vm2_sfx_perfection_slow");
    }

    void timeOut() {
        // Does nothing new for the dial when it has run out, but is needed when switchToSlow calls
        // this in the middle of a run.
        stopRun();
        tray.clear();

        playSFX("vm2_sfx_perfection_popup");
        shadow.hide();
        runLight.hide();
        poppedTray.show();
        animate(poppedTray, 100ms).scaleTo(1.1);
        animate(poppedTray, 800ms).scaleTo(1).after(100ms).ease(Ease::outElastic).then([this] { poppedTray.hide(); });
        for (const Piece& piece : pieces)
            if (piece.shape.position != piece.start() || piece.shape.hasFocus()) throwBack(piece);
        // When no piece has left its place, nothing is thrown, and this short hold is the only
        // one.
        holdBusyFor(50ms);
    }

    /// The last piece is in: the board is solved as it is let go, and the drawer opens once the piece has landed.
    void solve() {
        run.cancel();
        remember(gameData.shapeBoardSolved);
    }

    void openDrawer() {
        // The ticking is left running by solve and stops here, once the last piece has landed.
        stopLoopingSFX("vm2_sfx_perfection_slow");
        playSFX("vm2_sfx_perfection_solved");
        runLight.hide();
        animate(drawer, 500ms).xTo(190);
        animate(book, 500ms).xTo(210);
        // The book slides 10 too far and settles back. The end positions, 190 for the drawer and
        // 220 for the book, must match the initializers below, which place them when a solved
        // board is entered again.
        animate(book, 100ms).xTo(220).after(500ms);
    }

    // The panel over the speed switch.

    void unscrew() {
        markHintDone(Hint::openShapeBoardPanel);
        remember(gameData.shapeBoardPanelOpen);

        hud.lowerInventory();
        playSFX("vm2_sfx_perfection_unscrew");
        animate(screw, 500ms).rotateTo(-90);
        animate(switchAtFast, 500ms).fadeTo(1).after(500ms).holdingBusy();
    }

    void switchToSlow() {
        markHintDone(Hint::slowShapeBoard);
        remember(gameData.shapeBoardSlowTimer);

        playSFX("vm2_sfx_perfection_toggle");
        switchAtFast.hide();
        switchAtSlow.show();
        speedLight.position.x = slowLightX;
        // A run begun at the fast speed must not go on: seat only asks whether the switch is slow
        // now, so a fast run could otherwise win.
        if (run.isPending()) timeOut();
    }

    Group& drawerSlot = maskedGroup("vm2_closeup_perfection_drawermask.jpg");
    // The drawer and book move inside this masked slot, which keeps them hidden until they slide
    // out. At 430 they are closed.
    Image& drawer = masked(drawerSlot.addImage("vm2_closeup_perfection_drawer.jpg", {isSolved() ? 190 : 430, 270}),
                           "vm2_closeup_perfection_drawermask2.jpg");
    Image& book = masked(overlay(drawerSlot, "vm2_closeup_perfection_book.jpg", {isSolved() ? 220 : 430, 270},
                                 !gameData.leatherBookTaken),
                         "vm2_closeup_perfection_bookmask.jpg");
    Image& speedLight = addImage("vm2_closeup_perfection_greenlight.jpg", {isSlow() ? slowLightX : 751, 337});
    Image& screw = addImage("vm2_closeup_perfection_screw.png", {805, 404});
    Image& screwTop = addImage("vm2_closeup_perfection_screw2.png", {805, 404});
    Image& switchAtFast = overlay("vm2_closeup_perfection_panel1.jpg", {853, 476}, gameData.shapeBoardPanelOpen);
    Image& switchAtSlow = overlay("vm2_closeup_perfection_panel2.jpg", {853, 476}, isSlow());
    Image& runLight = overlay("vm2_closeup_perfection_button.jpg", {886, 159});
    Image& dial = addImage("vm2_closeup_perfection_dial.png", {771, 158});
    Image& poppedTray =
        masked(overlay("vm2_closeup_perfection_tray.jpg", {494, 271}), "vm2_closeup_perfection_traymask.jpg");
    Image& shadow = overlay("vm2_closeup_perfection_shadow.png", sceneCentre);

    ShapeTray tray;
    std::vector<Piece> pieces;
    /// The dial running down.
    Timer run;
    /// From the held piece's centre to the finger.
    Vec2 grip;
};

} // namespace

std::unique_ptr<Scene> makeShapeBoard(Game& game) { return std::make_unique<ShapeBoard>(game); }

} // namespace vellmoor
