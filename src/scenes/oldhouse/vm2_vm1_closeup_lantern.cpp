#include "engine/Sprite.hpp"
#include "scenes/common/Place.hpp"
#include "scenes/oldhouse/LightLoop.hpp"

namespace vellmoor {
namespace {

/// The storm lantern on its hook by the basement stairs, cold and sooty. A waterproof match lights it, and the
/// basement can be seen. From here the lab door's chase is only heard, faintly, in the dark.
class Lantern : public CloseUp {
public:
    explicit Lantern(Game& game) : CloseUp(game, "vm2_vm1_closeup_lantern_bg1.jpg") {
        flame.blend = Blend::add;
        flame.hide();
        if (gameData.oldBasementLanternLit) showFlame();
        if (!gameData.lightPuzzleSolved) chimes.runFrom(1);
        atCleanUp([this] { flame.pause(); });

        hotspot("lantern", sceneCentre, {568, 726}).onTap([this] {
            if (!gameData.oldBasementLanternLit) useItem(invWaterproofMatches, Text::lanternUnlit, [this] { light(); });
        });
    }

private:
    void light() {
        useUp(invWaterproofMatches, Hint::lightLantern, gameData.oldBasementLanternLit);
        playSFX("vm2_vm1_sfx_light_lantern");
        showFlame();
        after(2400ms, [this] { leave(vm2_vm1_basement); }).holdingBusy();
    }

    /// The wick takes, and the flame stands up and wavers on it.
    void showFlame() {
        litPicture.show();
        flame.show();
        flame.play(
            {.frames = Sequence::range(1, 15), .time = 800ms, .loops = 3, .direction = Sequence::Direction::bounce});
    }

    Image& litPicture = overlay("vm2_vm1_closeup_lantern_bg2.jpg", sceneCentre);
    Sprite& flame = add<Sprite>(Vec2{465, 264}, Sheet{"vm2_vm1_imagesheet_lantern.jpg", {254, 238}});
    LightChase chimes{*this, {}, 0.1};
};

} // namespace

std::unique_ptr<Scene> makeOldBasementLantern(Game& game) { return std::make_unique<Lantern>(game); }

} // namespace vellmoor
