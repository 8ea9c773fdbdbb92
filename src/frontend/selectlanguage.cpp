/*
 * Shows one glowing plate per supported language and switches the game's language on a tap without
 * leaving the scene. The constructor and each tap end in showLanguage, which brings the glows, the
 * title and the back button into line with the game's current language. No choice is stored here:
 * isChosen asks the game's texts each time.
 */
#include "frontend/Plates.hpp"
#include "hud/Game.hpp"
#include "scenes/common/PictureButton.hpp"

namespace vellmoor {
namespace {

constexpr double chosenGlow = 0.6;
constexpr double hoverGlow = 0.3;

/// The plates fill three columns, one after the other.
constexpr Vec2 placeOf(std::size_t language) {
    // Whole-number division picks the column and the remainder the row: plate 7 gives column 1 and
    // row 2, so it stands at {481, 294}.
    constexpr std::array rows{118, 206, 294, 382, 470};
    return {241 + 240 * (language / rows.size()), rows[language % rows.size()]};
}

/// Twelve plates, each with a language's own name. A tap changes every text at once.
class SelectLanguage : public GameScene {
public:
    explicit SelectLanguage(Game& game) : GameScene(game) {
        title.anchor = {0.5, 0};
        title.tint = black;
        back.onPress([this] { leave(options, slideLeft); });
        for (const Language language : supportedLanguages) addPlate(language);
        addImage("selectlanguage_text.png", sceneCentre, {1136, 726});
        showLanguage();
    }

private:
    void addPlate(Language language) {
        // The count before the push is this plate's own index. The language code becomes its name,
        // which isChosen compares later.
        Image& plate = addGlow(*this, std::string(language.code), "btn3_over.png", placeOf(plates.size()));
        plates.push_back(&plate);
        plate.onTap([this, language] {
            playSFX("sfx_button");
            game.changeLanguage(language);
            showLanguage();
        });
        // The chosen plate is left out, or moving off it would put out its glow.
        onHover(*this, plate, [this, &plate](bool isOver) {
            if (!isChosen(plate)) plate.alpha = isOver ? hoverGlow : 0;
        });
    }

    void showLanguage() {
        for (Image* plate : plates) plate->alpha = isChosen(*plate) ? chosenGlow : 0;
        // The style is set again with the text because the font may change with the language.
        title.setStyle({game.myFont(), 40});
        title.setText(game.texts()[Ui::selectLanguage]);
        back.translate();
    }

    [[nodiscard]] bool isChosen(const Image& plate) const { return plate.name == game.texts().language().code; }

    Image& background = addImage("selectlanguage_bg.jpg", sceneCentre, sceneArtSize);
    Label& title = addLabel("", {}, {480, 26});
    PictureButton& back = add<PictureButton>({480, 580 + game.screen.yShift}, *this, optionsLook);
    std::vector<Image*> plates;
};

} // namespace

std::unique_ptr<Scene> makeSelectLanguage(Game& game) { return std::make_unique<SelectLanguage>(game); }

} // namespace vellmoor
