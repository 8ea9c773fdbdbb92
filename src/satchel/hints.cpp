#include "hud/Game.hpp"
#include "satchel/HintPage.hpp"
#include "scenes/common/GameScene.hpp"

#include <fmt/format.h>

namespace vellmoor {
namespace {

/// `sentence` with the time, as in "9:59", wherever it says "0000".
std::string withTime(std::string sentence, Duration time) {
    constexpr std::string_view gap = "0000";
    const std::string clock = fmt::format("{}:{:02}", time / 1min, time % 1min / 1s);
    for (auto at = sentence.find(gap); at != std::string::npos; at = sentence.find(gap, at + clock.size()))
        sentence.replace(at, gap.size(), clock);
    return sentence;
}

/// The hint guide. It tells the earliest step that is still to do, if the player has waited for it, and otherwise how
/// long the wait still is. Reading a hint starts the wait for the next.
class HintGuide : public GameScene {
public:
    explicit HintGuide(Game& game) : GameScene(game) {
        keepWhatPlays();
        if (nextStep() == game.saved.currentHint) showHint();
        else watching = whileAlive.eachFrame([this] { watchCountdown(); });
        hud.startHintCountdown();
    }

private:
    /// The HUD does not open the guide once the last step is done.
    [[nodiscard]] Hint nextStep() const { return game.saved.removedHints.firstPending().value_or(Hint{hintCount}); }

    static Label& write(Group& group, std::string_view words, const TextStyle& style, double top) {
        Label& label = group.addLabel(words, style, {sceneCentre.x, top});
        label.anchor = {0.5, 0};
        label.tint = black;
        return label;
    }

    void watchCountdown() {
        const Duration left = game.saved.hintTimeRemaining;
        if (left > 0ms) return message.setText("\n" + withTime(game.texts()[Ui::nextHintIn], left));

        watching.cancel();
        after(100ms, [this] { showHint(); });
        // The old countdown has one more tick to go, a second from now. The new one starts even if the guide is shut.
        engine.director.after(1100ms, [&hud = hud] { hud.startHintCountdown(); });
    }

    void showHint() {
        const Hint step = nextStep();
        const bool hasSolution = game.texts().hasSolution(step);
        message.setText(game.texts()[step]);
        message.shrinkToFit({HintPage::width, HintPage::height(hasSolution)});
        if (hasSolution) offerSolution(step);
        content.hide();
        animate(content, 500ms).fadeTo(1);
    }

    void offerSolution(Hint step) {
        constexpr Vec2 button{480, 520};
        Image& middle = content.addImage("showsolution_middle.png", button);
        Label& caption = content.addLabel(game.texts()[Ui::showSolution], {game.myFont(), 30}, button);
        caption.tint = black;
        middle.size.x = caption.size.x;
        content.addImage("showsolution_left.png", button - Vec2(middle.size.x / 2, 0)).anchor = {1, 0.5};
        content.addImage("showsolution_right.png", button + Vec2(middle.size.x / 2, 0)).anchor = {0, 0.5};

        Rectangle& touchArea = content.hotspot("showSolution", button, {550, 140});
        Image& solution = content.addImage(fmt::format("hint_{}.jpg", static_cast<int>(step)), {478, 309}, {860, 530});
        solution.hide();
        touchArea.onTouch([this, &solution, asked = false](const Touch&) mutable {
            if (std::exchange(asked, true)) return true;
            playSFX("sfx_click");
            animate(solution, 400ms).fadeTo(1);
            return true;
        });
    }

    Image& background = addImage("hints_bg.jpg", sceneCentre);
    Label& title = write(*this, game.texts()[Ui::hint], {game.myFont(), 60}, 120);
    Group& content = addGroup();
    Label& message =
        write(content, "00:00", {game.myFont(), HintPage::typeSize, HintPage::width, Align::centre}, HintPage::top);
    Timer watching;
};

} // namespace

std::unique_ptr<Scene> makeHintGuide(Game& game) { return std::make_unique<HintGuide>(game); }

} // namespace vellmoor
