#include "engine/Sprite.hpp"
#include "scenes/common/Place.hpp"
#include "scenes/oldhouse/TelevisionSnow.hpp"

namespace vellmoor {
namespace {

constexpr Vec2 screenCentre{243, 216};

/// The kids' old television, close: snow and hiss on its one channel, and an empty socket on its top where an
/// antenna belongs. With the rabbit ears fitted the snow gives way to four coloured bars, which go into the journal.
class Television : public CloseUp {
public:
    explicit Television(Game& game) : CloseUp(game, "vm2_vm1_closeup_television_bg.jpg") {
        const bool fitted = gameData.tvAntennaFitted;
        if (!fitted) hear(televisionSnow);
        snow.hide();
        if (!fitted) {
            snow.show();
            snow.play({.frames = Sequence::range(1, 9), .time = 800ms});
        }
        burst.blend = Blend::add;
        burst.hide();
        burst.filter = Filter::straighten({}, 0);
        addHotspots();
    }

private:
    void addHotspots() {
        hotspot("screen", {196, 320}, {568, 726}).onTap([this] {
            if (!gameData.tvAntennaFitted) crackle();
        });
        hotspot("antenna", {764, 320}, {568, 726}).onTap([this] {
            if (!gameData.tvAntennaFitted) useItem(invTelevisionAntenna, Text::televisionStatic, [this] { fit(); });
        });
    }

    /// A flare of interference across the screen, which holds taps for a second.
    void crackle() {
        holdBusyFor(1000ms);
        burst.filter = Filter::straighten({}, 0);
        animate(burst, 500ms).fadeTo(1);
        animate(burst, 350ms).to(burst.filter.vector, {10, 70});
        animate(burst, 500ms).fadeTo(0).after(500ms);
    }

    void fit() {
        useUp(invTelevisionAntenna, Hint::fitAntenna, gameData.tvAntennaFitted);
        playSFX("vm2_vm1_sfx_tv_bars");
        antenna.show();
        tuneIn();
        snow.pause();
        stopLoopingSFX(televisionSnow);
    }

    /// The bars swim up out of the snow and steady themselves; then the journal takes them down.
    void tuneIn() {
        code.filter = Filter::wobble(500);
        animate(code, 200ms).fadeTo(1);
        animate(code, 2000ms).to(code.filter.amount, 0).ease(Ease::outElastic).holdingBusy().then(onceShown([this] {
            code.filter = {};
            hud.takeNote(JournalPage::page7);
        }));
    }

    /// The screen's glass, rounded at its corners: the snow, a burst of static and the code show only on it.
    Group& screen = maskedGroup("vm2_vm1_closeup_television_tvmask.jpg");
    Sprite& snow = screen.add<Sprite>(Vec2{244, 216}, Sheet{"vm2_vm1_imagesheet_television.jpg", {338, 272}});
    Image& burst = screen.addImage("vm2_vm1_closeup_television_static2.jpg", screenCentre);
    Image& code = overlay(screen, "vm2_vm1_closeup_television_colorcode.jpg", screenCentre, gameData.tvAntennaFitted);
    Image& antenna = overlay("vm2_vm1_closeup_television_antenna.jpg", {775, 320}, gameData.tvAntennaFitted);
};

} // namespace

std::unique_ptr<Scene> makeTelevision(Game& game) { return std::make_unique<Television>(game); }

} // namespace vellmoor
