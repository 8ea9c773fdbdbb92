#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The wireless on Grandpa's night table in 1999. Its switch plays the house's swing band in place of the storm's
/// music, and back; the dial's lamp flickers while it is on, as old valves do.
class OldRadio : public CloseUp {
public:
    explicit OldRadio(Game& game) : CloseUp(game, "vm2_vm1_closeup_radio_bg.jpg") {
        if (gameData.oldHouseRadioOn) flicker();
        everywhere("radio").onTap([this] { gameData.oldHouseRadioOn ? switchOff() : switchOn(); });
    }

private:
    void switchOn() {
        remember(gameData.oldHouseRadioOn, true);
        tuneTo(7, StoryPhase::radioPlaying);
        switchUp.show();
        whileAlive.animate(dial, 500ms).fadeTo(1).then([this] { flicker(); });
        playSFX("vm2_vm1_sfx_radio_on");
    }

    void switchOff() {
        remember(gameData.oldHouseRadioOn, false);
        tuneTo(6, StoryPhase::oldHouse);
        switchUp.hide();
        whileAlive.cancelAnimationsOf(dial);
        whileAlive.animate(dial, 500ms).fadeTo(0);
        playSFX("vm2_vm1_sfx_radio_off");
    }

    /// The old track gives way to the new within a tenth of a second, and Continue will start the same music.
    void tuneTo(int track, StoryPhase phase) {
        beginStoryPhase(phase);
        // The quick change of music is the switch's alone.
        changeMusicWithin(100ms);
        playMusic({track});
    }

    /// The lamp dims to a random glow and comes back, over and over.
    void flicker() {
        const double glow = engine.random.between(20, 100) / 100.0;
        const Duration dimming{engine.random.between(200, 600)};
        whileAlive.animate(dial, dimming).fadeTo(glow);
        whileAlive.animate(dial, 500ms).after(dimming).fadeTo(1).then([this] { flicker(); });
    }

    Image& switchUp = overlay("vm2_vm1_closeup_radio_switchon.jpg", {669, 505}, gameData.oldHouseRadioOn);
    Image& dial = overlay("vm2_vm1_closeup_radio_lighton.jpg", {660, 200}, gameData.oldHouseRadioOn);
};

} // namespace

std::unique_ptr<Scene> makeOldRadio(Game& game) { return std::make_unique<OldRadio>(game); }

} // namespace vellmoor
