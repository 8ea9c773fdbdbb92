#include "scenes/back/BackSounds.hpp"
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

struct Disc {
    const char* name;
    std::string_view picture;
    double radius;
};

constexpr auto discs = std::to_array<Disc>({
    {"outerDisc", "vm2_closeup_woodenwheellock_disc1.jpg", 588},
    {"middleDisc", "vm2_closeup_woodenwheellock_disc2.png", 392},
    {"innerDisc", "vm2_closeup_woodenwheellock_disc3.png", 196},
});
constexpr Vec2 hub{480, 606};
constexpr int sectors = 6;
constexpr double sectorAngle = 360.0 / sectors;
/// With every disc half a turn round, the gems in the window repeat the lamppost's colors.
constexpr std::array solution{3, 3, 3};

/// Three nested discs, seen through a wedge. The right sixth of each lets the rope ladder down.
class WoodenWheelLock : public CloseUp {
public:
    explicit WoodenWheelLock(Game& game) : CloseUp(game, "vm2_closeup_woodenwheellock_bg.jpg") {
        hearTheTreeCloseBy(*this);
        background.setMask("vm2_closeup_woodenwheellock_bgmask.jpg");
        wheel.setMask("vm2_closeup_woodenwheellock_discmask.jpg", sceneCentre);
        wheel.toBack();
        for (std::size_t i = 0; i < discs.size(); ++i) addDisc(discs[i], gameData.woodenWheelDiscPos[i]);
        addCover("rightCover", {424, 706}, {0, 1}, 30);
        addCover("leftCover", {536, 706}, {1, 1}, -30);
    }

private:
    [[nodiscard]] bool isAligned() const { return gameData.woodenWheelDiscPos == solution; }

    void addDisc(const Disc& spec, int& sector) {
        Image& disc = wheel.addImage(spec.picture, hub, {1176, 1176});
        disc.rotation = sector * sectorAngle;
        roundHotspot(spec.name, hub, spec.radius).onTap([this, &disc, &sector] { turn(disc, sector); });
    }

    /// Keeps taps off the discs on one side of the wedge.
    void addCover(std::string scriptName, Vec2 corner, Vec2 anchor, double angle) {
        Rectangle& cover = ignoreTaps(std::move(scriptName), corner, {500, 800});
        cover.anchor = anchor;
        cover.rotation = angle;
    }

    /// The winning turn opens the lock as it starts; the ladder comes down once the disc is seen to stop.
    void turn(Image& disc, int& sector) {
        remember(sector, (sector + 1) % sectors);
        if (isAligned()) open();
        playSFX("vm2_sfx_spin_tree_puzzle");
        animate(disc, 1000ms).rotateBy(sectorAngle).ease(Ease::inOutQuad).holdingBusy().then([this] {
            if (gameData.woodenWheelLockSolved) go({vm2_baseoftree, fade, "vm2_sfx_lower_rope_ladder"});
        });
    }

    void open() {
        markHintDone(Hint::solveWoodenWheel);
        remember(gameData.woodenWheelLockSolved);
    }

    Group& wheel = addGroup();
};

} // namespace

std::unique_ptr<Scene> makeWoodenWheelLock(Game& game) { return std::make_unique<WoodenWheelLock>(game); }

} // namespace vellmoor
