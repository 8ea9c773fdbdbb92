#include "scenes/common/Place.hpp"
#include "scenes/common/SealToy.hpp"

namespace vellmoor {
namespace {

const SealToy::Layout largeToy{
    .art = "vm2_closeup_jugglingseal",
    .gears = {{{190, 555}, {265, 555}, {720, 555}, {795, 555}}},
    .gearShadows = {{{195, 560}, {270, 560}, {725, 560}, {800, 560}}},
    .leftSeal = {285, 497},
    .rightSeal = {700, 497},
    .wheel = {495, 180},
    .bracket = {487, 334},
    .balls = {{{0, 172}, {-124, 116}, {-172, 0}, {-124, -116}, {0, -172}, {116, -124}, {172, 0}, {116, 124}}},
    .wheelShadowOffset = {2, 2},
    .wheelShadowAlpha = 0.7,
    .volume = 1,
};

/// How far the box lifts everything on it when it springs up.
constexpr double sprungBy = 164;
/// How far the box first squats on its springs, gathering itself.
constexpr double squat = 10;
constexpr double lidDown = 364;
constexpr double fuseHome = 374;

/// The colours that the painted cue ball must wear, top to bottom, as the photograph in the barrel shows it:
/// yellow, a blue star over a white one, red.
constexpr std::array<int, 4> cueBallPattern{3, 2, 0, 1};

/// The juggling seals up close. One ball is missing from the wheel; the painted cue ball fills its place, and then the
/// toy's box springs up and shows the fuse inside it.
class JugglingSeal : public CloseUp {
public:
    explicit JugglingSeal(Game& game) : CloseUp(game, "vm2_closeup_jugglingseal_bg{}.jpg") {
        const bool solved = gameData.jugglingSealSolved;
        for (Image* spring : {&leftSpring, &rightSpring}) {
            spring->anchor = {0.5, 1};
            spring->scale.y = solved ? 1 : 0.1;
            spring->show(solved);
        }
        rightSpring.scale.x = -1;
        for (Image* part : {&fuse, &clip}) part->anchor = {0.5, 0};
        fuse.show(solved && !gameData.sealToyFuseTaken);
        clip.show(solved && gameData.sealToyFuseTaken);
        masked(lid, "vm2_closeup_jugglingseal_boxlid_mask.jpg");
        if (solved) lid.position.y -= sprungBy;

        toy.emplace(*this, largeToy, solved);
        if (solved)
            for (Node* part : toy->risingParts()) part->position.y -= sprungBy;
        hotspot("toy", sceneCentre, {800, 726}).onTap([this] { tapToy(); });

        toy->start();
        atCleanUp([this] { toy->stop(); });
        loopWhileAlive("vm2_sfx_seal_wheel");
    }

private:
    void tapToy() {
        if (!gameData.jugglingSealSolved) return useItem(invCueBall, Text::sealBallMissing, [this] { tryCueBall(); });
        if (takeItem(gameData.sealToyFuseTaken, invElectricalFuse, Text::fuseTaken)) {
            fuse.hide();
            clip.show();
        }
    }

    /// The toy takes only the ball painted as the photograph shows it, and only once the photograph has shown it.
    void tryCueBall() {
        if (gameData.sprayRegionColor != cueBallPattern) return popText(Text::sealBallWrongColors);
        if (!gameData.barrelPhotoTaken) return hud.popWrongItemText();
        solve();
    }

    void solve() {
        playSFX("vm2_sfx_solve_seal_wheel");
        useUp(invCueBall, Hint::completeSealToy, gameData.jugglingSealSolved);
        updateInventory(invPhotograph, removeAndClose);
        toy->fillCueBall();
        after(1000ms, [this] { gather(); }).holdingBusy();
    }

    /// The box sinks a little on its springs...
    void gather() {
        for (Node* part : lifted()) animate(*part, 200ms).yTo(part->position.y + squat);
        animate(lid, 200ms).yTo(lidDown + squat).holdingBusy().then([this] { springUp(); });
    }

    /// ...and leaps, lifting the toy on it, as the fuse rises wobbling out of the box.
    void springUp() {
        for (Image* spring : {&leftSpring, &rightSpring}) {
            spring->show();
            animate(*spring, 1500ms).to(spring->scale.y, 1).ease(Ease::outElastic);
        }
        for (Node* part : lifted())
            animate(*part, 1500ms).yTo(part->position.y - squat - sprungBy).ease(Ease::outElastic);
        animate(lid, 1500ms).yTo(lidDown - sprungBy).ease(Ease::outElastic);

        fuse.position.y = 538;
        fuse.show();
        animate(fuse, 1600ms).yTo(fuseHome).ease(Ease::outElastic);
        Corners leaning;
        leaning.bottomLeft.x = leaning.bottomRight.x = -20;
        animate(fuse, 200ms).to(fuse.corners, leaning).then([this] {
            animate(fuse, 1400ms).to(fuse.corners, Corners{}).ease(Ease::outElastic).holdingBusy();
        });
    }

    [[nodiscard]] std::array<Node*, 4> lifted() const { return toy->risingParts(); }

    Image& leftSpring = addImage("vm2_closeup_jugglingseal_spring.png", {223, 543});
    Image& rightSpring = addImage("vm2_closeup_jugglingseal_spring.png", {758, 543});
    Group& fuseWindow = maskedGroup("vm2_closeup_jugglingseal_mask.jpg");
    Image& fuse = fuseWindow.addImage("vm2_closeup_jugglingseal_fuse1.png", {490, fuseHome});
    Image& clip = fuseWindow.addImage("vm2_closeup_jugglingseal_fuse2.png", {490, fuseHome});
    Image& lid = addImage("vm2_closeup_jugglingseal_boxlid.jpg", {493, lidDown});
    std::optional<SealToy> toy;
};

} // namespace

std::unique_ptr<Scene> makeJugglingSeal(Game& game) { return std::make_unique<JugglingSeal>(game); }

} // namespace vellmoor
