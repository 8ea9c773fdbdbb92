/*
 * Lays out a page's picture and, in a masked band over it, the sentence that suits the device, on
 * a dark shade.
 */
#include "frontend/InstructionsPage.hpp"

#include "hud/Game.hpp"

namespace vellmoor {
namespace {

struct Sentence {
    Ui touch;
    Ui desktop;
};

// Page 1 is row 0. A row more than the HUD's total does not compile, but a missing one is silently
// filled with zero values.
constexpr std::array<Sentence, Hud::totalInstructionsPages> sentences{{
    {Ui::homeHelpTouch, Ui::homeHelpDesktop},
    {Ui::exploreHelpTouch, Ui::exploreHelpDesktop},
    {Ui::satchelHelpTouch, Ui::satchelHelpDesktop},
    {Ui::hintHelpTouch, Ui::hintHelpDesktop},
    {Ui::mapHelpTouch, Ui::mapHelpDesktop},
    {Ui::journalHelpTouch, Ui::journalHelpDesktop},
    {Ui::itemHelpTouch, Ui::itemHelpDesktop},
    {Ui::moveHelpTouch, Ui::moveHelpDesktop},
}};

} // namespace

InstructionsPage::InstructionsPage(Game& game, int page) : GameScene(game) {
    addImage(nameOf(page) + ".jpg", sceneCentre, sceneArtSize);
    Group& band = addGroup();
    band.setMask("instructions_mask.jpg", sceneCentre);

    // `at` throws for a page outside the table, 0 included.
    const Sentence sentence = sentences.at(page - 1);
    Label& text = band.addLabel(game.texts()[game.screen.isDesktop ? sentence.desktop : sentence.touch],
                                {game.myFont(), 30, 700, Align::centre}, {480, 39});
    text.anchor = {0.5, 0};
    text.tint = {0, 1, 1};

    // Made after the text because its height depends on it, then sent behind. Text 80 high spans y
    // 39 to 119, and the shade 34 to 134.
    Rectangle& shade = band.addRectangle({480, 34}, {1440, text.size.y + 20}, black);
    shade.anchor = {0.5, 0};
    shade.alpha = 0.6;
    shade.toBack();
}

} // namespace vellmoor
