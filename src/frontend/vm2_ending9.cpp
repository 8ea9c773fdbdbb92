#include "frontend/ClosingScene.hpp"
#include "hud/Game.hpp"

namespace vellmoor {
namespace {

constexpr Color printersInk{0.5, 0.2, 0};

/// A headline set in capitals. Only the plain letters a to z have capitals here; every other character is printed as
/// it is written.
std::string inCapitals(std::string_view text) {
    std::string capitals(text);
    for (char& letter : capitals)
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    return capitals;
}

/// The morning paper spins in: the house is saved. Only in English is its front page printed; in any other language
/// the headline and the caption are set over a blank one.
class Ending9 : public ClosingScene {
public:
    explicit Ending9(Game& game) : ClosingScene(game, 3500ms) {
        addRectangle(sceneCentre, sceneArtSize, black).toBack();
        button.toFront();
        paper.alpha = 0;
        paper.setScale(0.1);
        paper.rotation = 720;
        if (game.isEnglish()) paper.addImage("vm2_ending9_paper_en.jpg");
        else printFrontPage();

        beginStoryPhase(StoryPhase::closing);
        after(500ms, [this] { spinIn(); }).holdingBusy();
    }

private:
    void printFrontPage() {
        paper.addImage("vm2_ending9_paper.jpg");
        Label& headline = print(inCapitals(game.texts()[Text::newspaperHeadline]), 80, {0, -142}, 900);
        headline.scale.x = 0.8;
        // Set where the English page prints its caption, in lines short enough to end before the Continue button,
        // which stands on the paper just to its right.
        print(game.texts()[Text::newspaperCaption], 24, {-312, 290}, 320);
    }

    Label& print(std::string_view text, double size, Vec2 bottomCentre, double lineWidth) {
        Label& label = paper.addLabel(text, {game.myFont(), size, lineWidth, Align::centre}, bottomCentre);
        label.anchor = {0.5, 1};
        label.tint = printersInk;
        label.rotation = -2;
        return label;
    }

    void spinIn() { animate(paper, 2500ms).rotateTo(0).scaleTo(1).fadeTo(1).ease(Ease::outQuad).holdingBusy(); }

    void goOn() override { leave(vm2_ending10); }

    Group& paper = addGroup(sceneCentre);
};

} // namespace

std::unique_ptr<Scene> makeEnding9(Game& game) { return std::make_unique<Ending9>(game); }

} // namespace vellmoor
