/*
 * Runs a find-the-coin shuffle. The view opens the sphere at the saved cell; a tap there calls
 * play, which saves the outcome and shuts the sphere. Then step and turn call each other through
 * animation callbacks until the run has no moves left, and endPlay makes the next tap the pick.
 * Right or wrong, the pick ends in open, which shows where the coin went. ShellGame supplies the
 * moves and runs, while the class here follows the coin and draws the motion.
 */
#include <cmath>
#include <numbers>

#include "scenes/common/Place.hpp"
#include "scenes/upper/ShellGame.hpp"
#include "scenes/upper/StudyHum.hpp"

namespace vellmoor {
namespace {

using Cell = ShellGame::Cell;

/// Grandpa's shell game: five brass spheres in a cross, one of them with an old coin in it. Tap the open one and it
/// shuts, and the spheres wheel about each other under flickering coloured light; then find the coin again.
class ShellGameCloseUp : public CloseUp {
public:
    explicit ShellGameCloseUp(Game& game) : CloseUp(game, "vm2_closeup_shellgame_bg.jpg") {
        hearTheStudy(*this);
        for (int k = 0; k < 3; ++k) lights[k] = &overlay(lightGroup, lightNames[k], sceneCentre, true);
        for (Image* light : lights) light->alpha = 0;
        for (const Cell cell : ShellGame::cells) addSphere(cell);
        addOpenedSphere();
        for (const Cell cell : ShellGame::cells)
            hotspot("sphere" + std::to_string(cell.row) + std::to_string(cell.column), centreOf(cell), {140, 140})
                .onTap([this, cell] { tapSphere(cell); });
        after(1000ms, [this] { open(); }).holdingBusy();
    }

private:
    static constexpr double spacing = 228;
    static constexpr Duration moveTime = 600ms;
    static constexpr Duration colourTime = 300ms;
    static constexpr std::array<std::string_view, 3> lightNames{
        "vm2_closeup_shellgame_bg.jpg", "vm2_closeup_shellgame_bg2.jpg", "vm2_closeup_shellgame_bg3.jpg"};
    static constexpr std::array<std::string_view, 3> colourNames{"vm2_closeup_shellgame_ballcolor1.jpg",
                                                                 "vm2_closeup_shellgame_ballcolor2.jpg",
                                                                 "vm2_closeup_shellgame_ballcolor3.jpg"};

    // The home cell never changes: a body returns to it after each move, so a sphere does not know
    // whether it holds the coin.
    struct Sphere {
        Cell home;
        Group* body;
        std::array<Image*, 3> colours;
    };

    // Row 2, column 2 is the middle, so row 1, column 2 gives {0, -228}, straight above it.
    // Offsets suit children of spheres, which already sits at sceneCentre; things placed in the
    // scene itself need centreOf.
    static Vec2 offsetOf(Cell cell) { return {(cell.column - 2) * spacing, (cell.row - 2) * spacing}; }
    static Vec2 centreOf(Cell cell) { return sceneCentre + offsetOf(cell); }
    [[nodiscard]] Cell savedCoin() const { return {gameData.shellGameCoinRow, gameData.shellGameCoinCol}; }

    void addSphere(Cell cell) {
        Sphere sphere{cell, &spheres.addGroup(offsetOf(cell)), {}};
        overlay(*sphere.body, "vm2_closeup_shellgame_shadow.png", {10, 10}, true);
        Group& paint = sphere.body->addGroup();
        paint.setMask("vm2_closeup_shellgame_ballmask.jpg");
        for (int k = 0; k < 3; ++k) sphere.colours[k] = &overlay(paint, colourNames[k], {}, true);
        for (int k = 1; k < 3; ++k) sphere.colours[k]->alpha = 0;
        sphereList.push_back(sphere);
    }

    void addOpenedSphere() {
        opened.position = centreOf(savedCoin());
        for (Image* inside : {&emptyInside, &coinInside}) inside->alpha = 0;
        Group& halves = opened.addGroup();
        halves.setMask("vm2_closeup_shellgame_halvesmask.jpg");
        leftHalf = &overlay(halves, "vm2_closeup_shellgame_lefthalf.png", {-33, 0}, true);
        rightHalf = &overlay(halves, "vm2_closeup_shellgame_righthalf.png", {35, 0}, true);
    }

    void tapSphere(Cell cell) {
        if (gameData.shellGameWon) {
            if (cell == savedCoin() && takeItem(gameData.shellGameCoinTaken, invOldCoin2, Text::oldCoinTaken)) {
                coinInside.alpha = 0;
                emptyInside.alpha = 1;
            }
        } else if (!awaitingPick) {
            // Taps on the other spheres do nothing here. After a lost pick the saved cell is the
            // one just opened, so the next play starts from there.
            if (cell == savedCoin()) play();
        } else {
            awaitingPick = false;
            if (cell == coin) {
                markHintDone(Hint::winShellGame);
                remember(gameData.shellGameWon);
            }
            open();
        }
    }

    /// The play's outcome is known as it starts, so it is saved at the tap: a game killed during the shuffle, or
    /// left while the pick is awaited, opens the sphere where the coin went, and the next play takes the next run.
    void play() {
        // Both are copied before the saved values move on, since the shuffle must start from the
        // old cell and follow the old run.
        coin = savedCoin();
        run = gameData.shellGameSequence;
        const Cell end = ShellGame::afterRun(coin, run);
        gameData.shellGameCoinRow = end.row;
        gameData.shellGameCoinCol = end.column;
        remember(gameData.shellGameSequence, ShellGame::nextRun(run));
        close();
    }

    void open() {
        playSFX("vm2_sfx_monty_open_close");
        opened.show();
        Image& inside = gameData.shellGameCoinTaken ? emptyInside : coinInside;
        inside.alpha = 1;
        inside.setScale(0.78);
        animate(*leftHalf, 400ms).xTo(-100).ease(Ease::inQuad);
        animate(*rightHalf, 400ms).xTo(100).ease(Ease::inQuad);
        animate(inside, 2000ms).scaleTo(1).after(300ms).ease(Ease::outElastic).holdingBusy();
    }

    // A play starts only before the win and the coin can be taken only after it, so the sphere
    // shut here still holds the coin. The halves wait 300 ms while the coin shrinks and meet at
    // 700 ms; hiding opened then uncovers the whole sphere beneath, which is the one that wheels.
    void close() {
        playSFX("vm2_sfx_monty_open_close");
        animate(coinInside, 300ms).scaleTo(0.78).ease(Ease::outQuad);
        animate(*leftHalf, 400ms).xTo(-33).after(300ms).ease(Ease::outQuad);
        animate(*rightHalf, 400ms).xTo(35).after(300ms).ease(Ease::outQuad).holdingBusy().then([this] {
            opened.hide();
            coinInside.alpha = 0;
            step(0);
        });
    }

    void step(std::size_t index) {
        const auto moves = ShellGame::run(run);
        if (index == moves.size()) return endPlay();
        playSFX("vm2_sfx_monty_spin");
        flashColours();
        turn(moves[index], [this, index] { step(index + 1); });
    }

    /// The move's spheres wheel about its pivot, staying upright, over the ones at rest.
    void turn(int number, Action done) {
        const ShellGame::Move& move = ShellGame::move(number);
        const Vec2 pivot{move.pivotColumn * spacing, move.pivotRow * spacing};
        std::vector<Sphere*> turning;
        for (Sphere& sphere : sphereList)
            if (std::ranges::count(std::span(move.spheres).first(move.count), sphere.home)) {
                sphere.body->toFront();
                turning.push_back(&sphere);
            }
        turned = 0;
        // Positions are worked out afresh from the home cells each frame, so rounding does not
        // build up. With the pivot at {0, 0} and turned at 90, the sphere at row 2, column 3 has
        // the arm {228, 0} and comes to {0, 228}, the place of row 3, column 2: a positive turn is
        // clockwise.
        const Timer wheel = eachFrame([this, turning, pivot] {
            const double angle = turned * std::numbers::pi / 180;
            for (Sphere* sphere : turning) {
                const Vec2 arm = offsetOf(sphere->home) - pivot;
                sphere->body->position = pivot + Vec2{arm.x * std::cos(angle) - arm.y * std::sin(angle),
                                                      arm.x * std::sin(angle) + arm.y * std::cos(angle)};
            }
        });
        coin = ShellGame::afterMove(coin, number);
        animate(spheres, moveTime)
            .to(turned, move.turn)
            .ease(Ease::inOutQuad)
            .holdingBusy()
            .then([this, wheel, done = std::move(done)] {
                // The timer must stop before the spheres settle, or its next frame would move them
                // off their home cells again.
                wheel.cancel();
                settleSpheres();
                done();
            });
    }

    void settleSpheres() {
        for (Sphere& sphere : sphereList) sphere.body->position = offsetOf(sphere.home);
        sphereList.back().body->toFront();
    }

    void endPlay() {
        resetColours();
        awaitingPick = true;
        // The opened sphere has been hidden since close, so it moves to the coin's cell unseen.
        opened.position = centreOf(coin);
        run = gameData.shellGameSequence;
    }

    /// Every sphere, and the room's light, takes one of its three colours at random.
    void flashColours() {
        for (Sphere& sphere : sphereList) showColour(sphere.colours, engine.random.between(0, 2), 50ms);
        showColour(lights, engine.random.between(0, 2), 10ms);
    }

    void resetColours() {
        for (Sphere& sphere : sphereList) showColour(sphere.colours, 0, 50ms);
        for (Image* light : lights) animate(*light, colourTime).fadeTo(0);
    }

    // The chosen picture fades in on top, and the others fade only once it is full, so no gap
    // shows between colours. In a flash the spheres finish at 350 ms and the lights at 310 ms,
    // inside the 600 ms of a move, so one flash ends before the next begins.
    void showColour(const std::array<Image*, 3>& pictures, int chosen, Duration fadeOut) {
        pictures[chosen]->toFront();
        animate(*pictures[chosen], colourTime).fadeTo(1);
        for (int k = 0; k < 3; ++k)
            if (k != chosen) animate(*pictures[k], fadeOut).fadeTo(0).after(colourTime);
    }

    Group& lightGroup = addGroup();
    std::array<Image*, 3> lights{};
    Group& spheres = addGroup(sceneCentre);
    // While a move runs, turn holds pointers into this list, so it must not grow once the
    // constructor has filled it.
    std::vector<Sphere> sphereList;
    Group& opened = addGroup();
    Image& emptyInside = overlay(opened, "vm2_closeup_shellgame_ballopen1.png", {}, true);
    Image& coinInside = overlay(opened, "vm2_closeup_shellgame_ballopen2.png", {}, true);
    Image* leftHalf = nullptr;
    Image* rightHalf = nullptr;

    // Where the coin is during the shuffle. The saved cell cannot tell, as it holds the end of the
    // run from the first tap.
    Cell coin = savedCoin();
    int run = gameData.shellGameSequence;
    bool awaitingPick = false;
    double turned = 0;
};

} // namespace

std::unique_ptr<Scene> makeShellGame(Game& game) { return std::make_unique<ShellGameCloseUp>(game); }

} // namespace vellmoor
