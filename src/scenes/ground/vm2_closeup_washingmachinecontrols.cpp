#include "scenes/common/Place.hpp"

#include <fmt/format.h>

namespace vellmoor {
namespace {

constexpr std::array<Vec2, 4> dialSpots{{{126, 349}, {361, 349}, {596, 349}, {831, 349}}};
/// What the microbes under the microscope point at: up, right, right, left.
constexpr std::array code{0, 90, 90, 270};
constexpr double quarterTurn = 90;
/// The way in is over by then, so the way on to the drum is not refused.
constexpr std::chrono::milliseconds entryTransition{1050};

/// The washing machine's control panel: four dials, and the machine stays locked until they show the code.
class WasherDials : public CloseUp {
public:
    explicit WasherDials(Game& game) : CloseUp(game, "vm2_closeup_washingmachinecontrols_bg.jpg") {
        for (std::size_t dial = 0; dial < dialSpots.size(); ++dial) addDial(dial);
        overlay("vm2_closeup_washingmachinecontrols_hl.png", sceneCentre, true);
        // A code set before the slide was seen is taken as the player comes back: saved now, and on to the drum
        // once the way in has ended.
        if (codeIsSet()) {
            accept();
            after(entryTransition, [this] { goToDrum(); }).holdingBusy();
        } else holdBusyFor(550ms);
    }

private:
    [[nodiscard]] bool codeIsSet() const {
        return gameData.microscopeSlideInserted && gameData.washerDialAngle == code;
    }

    void addDial(std::size_t dial) {
        int& angle = gameData.washerDialAngle.at(dial);
        Image& knob = masked(touchableOverlay(fmt::format("dial{}", dial + 1),
                                              fmt::format("vm2_closeup_washingmachinecontrols_dial{}.jpg", dial + 1),
                                              dialSpots[dial], true),
                             "vm2_closeup_washingmachinecontrols_dialmask.jpg");
        knob.rotation = angle;
        knob.onTap([this, &knob, &angle] { turn(knob, angle); });
    }

    /// The new angle, and the machine's unlocking, are saved as the tap lands; the knob only shows them.
    void turn(Image& knob, int& angle) {
        remember(angle, (angle + static_cast<int>(quarterTurn)) % 360);
        const bool accepted = codeIsSet();
        if (accepted) accept();
        playSFX("vm2_sfx_turn_washing_knobs");
        animate(knob, 400ms).rotateBy(quarterTurn).ease(Ease::inOutQuad).holdingBusy().then([this, accepted] {
            if (accepted) goToDrum();
        });
    }

    void accept() {
        remember(gameData.washerControlsSolved);
        markHintDone(Hint::solveWasherDials);
        updateInventory(invMicroscope, removeAndClose);
    }

    void goToDrum() { go({vm2_closeup_washingmachine, slideDown}); }
};

} // namespace

std::unique_ptr<Scene> makeWasherDials(Game& game) { return std::make_unique<WasherDials>(game); }

} // namespace vellmoor
