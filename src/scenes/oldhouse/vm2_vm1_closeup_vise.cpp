#include "engine/Sprite.hpp"
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The bench vise at the end of the shed's workbench. Its handle winds the front jaw out along its bar; set the
/// sealed can of motor oil between the jaws and the vise winds in again and crushes the can until its lid springs
/// off. The opened can can then be taken from the jaws.
class Vise : public CloseUp {
public:
    explicit Vise(Game& game) : CloseUp(game, "vm2_vm1_closeup_vise_bg.jpg") {
        hear(crickets, 0.2);
        masked(bar, "vm2_vm1_closeup_vise_armbarmask.jpg");
        masked(jaw, "vm2_vm1_closeup_vise_armtopmask.jpg");
        placeJaw(!gameData.viseOpened ? closed : gameData.oilCanOpenedInVise ? clamped : open);
        lid.anchor = {0.4, 1};
        if (gameData.oilCanOpenedInVise && !gameData.openedOilCanTaken) showCrushedCan();
        everywhere("vise").onTap([this] { tap(); });
    }

private:
    static constexpr Vec2 closed{527, 326};
    static constexpr Vec2 open{310, 450};
    static constexpr Vec2 clamped{410, 390};
    static constexpr Vec2 topAt{532, 173};
    static constexpr Vec2 bottomAt{535, 327};
    /// How far the can's halves drop into the jaws.
    static constexpr double drop = 20;
    /// The can's left side, pressed in at its middle, bulging above and below.
    static constexpr Corners crushedTop{.topLeft = {-20, 20}, .bottomLeft = {30, 10}};
    static constexpr Corners crushedBottom{.topLeft = {30, 10}, .bottomLeft = {-20, 10}};

    void tap() {
        if (!gameData.viseOpened) windOpen();
        else if (!gameData.oilCanOpenedInVise) useItem(invSealedCanOfMotorOil, Text::viseEmpty, [this] { crushCan(); });
        else if (takeItem(gameData.openedOilCanTaken, invOpenedCanOfMotorOil, Text::openedOilTaken))
            for (Image* part : {&top, &bottom, &openCan, &lid}) part->hide();
    }

    void placeJaw(Vec2 at) {
        barSlide.position = at;
        jawSlide.position = at;
    }

    /// Both parts of the front jaw travel together along the screw.
    void moveJaw(Vec2 to, Duration time, Duration delay = 0ms) {
        animate(barSlide, time).moveTo(to).after(delay).ease(Ease::inOutQuad);
        animate(jawSlide, time).moveTo(to).after(delay).ease(Ease::inOutQuad).holdingBusy();
    }

    void turnHandle(const std::vector<int>& frames, Duration delay, Duration turning) {
        after(delay, [this, frames] { handle.play({frames, 500ms}); });
        after(delay + turning, [this] { handle.pause(); });
    }

    void windOpen() {
        remember(gameData.viseOpened);
        playSFX("vm2_vm1_sfx_open_vise");
        turnHandle({1, 10, 9, 8, 7, 6, 5, 4, 3, 2}, 0ms, 2500ms);
        moveJaw(open, 2800ms);
    }

    void crushCan() {
        useUp(invSealedCanOfMotorOil, Hint::openOilInVise, gameData.oilCanOpenedInVise);
        holdBusyFor(2900ms);
        playSFX("vm2_vm1_sfx_close_vise");
        top.show();
        bottom.show();
        animate(top, 500ms).yTo(topAt.y + drop).ease(Ease::outBounce);
        animate(bottom, 500ms).yTo(bottomAt.y + drop).ease(Ease::outBounce);

        constexpr Duration closing = 500ms;
        turnHandle(Sequence::range(1, 10), closing, 1500ms);
        moveJaw(clamped, 2400ms, closing);
        animate(top, 800ms).to(top.corners, crushedTop).after(closing + 1600ms).ease(Ease::outQuad);
        animate(bottom, 800ms).to(bottom.corners, crushedBottom).after(closing + 1600ms).ease(Ease::outQuad);

        after(2900ms, [this] {
            openCan.show();
            lid.show();
            lid.setScale(0.6);
            lid.rotation = 40;
            animate(lid, 800ms).scaleTo(1).rotateTo(0).ease(Ease::outElastic);
        });
    }

    void showCrushedCan() {
        top.position.y = topAt.y + drop;
        top.corners = crushedTop;
        bottom.position.y = bottomAt.y + drop;
        bottom.corners = crushedBottom;
        for (Image* part : {&top, &bottom, &openCan, &lid}) part->show();
    }

    Group& barWindow = maskedGroup("vm2_vm1_closeup_vise_armbargroupmask.jpg");
    Group& barSlide = barWindow.addGroup();
    Image& bar = overlay(barSlide, "vm2_vm1_closeup_vise_armbar.jpg", {201, -20}, true);
    Group& jawSlide = addGroup();
    Image& jaw = overlay(jawSlide, "vm2_vm1_closeup_vise_armtop.jpg", {}, true);
    Sprite& handle = jawSlide.add<Sprite>({-105, 130}, Sheet{"vm2_vm1_imagesheet_visehandle.png", {168, 294}});
    Image& top = overlay("vm2_vm1_closeup_vise_cantop.png", topAt);
    Image& bottom = overlay("vm2_vm1_closeup_vise_canbottom.png", bottomAt);
    Image& openCan = overlay("vm2_vm1_closeup_vise_canopen.jpg", {509, 133});
    Image& lid = overlay("vm2_vm1_closeup_vise_lid.png", {448, 191});
};

} // namespace

std::unique_ptr<Scene> makeVise(Game& game) { return std::make_unique<Vise>(game); }

} // namespace vellmoor
