/*
 * Builds the options screen in its constructor and then lets drags and taps drive it. A dragged
 * knob writes its volume into the user settings and passes it to the music or sound player
 * straight away. The main menu button and the language and credits plates leave through
 * saveAndLeave, which saves those settings before the scene changes. The reset plate opens a
 * pop-up over this same scene instead.
 */
#include "frontend/Plates.hpp"
#include "frontend/ResetPopUp.hpp"
#include "frontend/VolumeKnob.hpp"
#include "hud/Game.hpp"
#include "scenes/common/PictureButton.hpp"

namespace vellmoor {
namespace {

/// The two volumes, and the ways to a new game, the languages and the credits.
class Options : public GameScene {
public:
    explicit Options(Game& game) : GameScene(game) {
        addImage("options_bg.jpg", sceneCentre, sceneArtSize);
        if (!game.isEnglish()) {
            addImage("options_block.jpg", {186, 148});
            addSliderCaption(Ui::musicVolume, 92);
            addSliderCaption(Ui::soundVolume, 210);
        }

        addKnob("musicKnob", 92, settings.musicVolume, game.music);
        addKnob("soundKnob", 208, settings.soundVolume, game.sound);

        ButtonLook look = mainMenuLook;
        look.captionSize = textSize;
        add<PictureButton>({480, 580 + game.screen.yShift}, *this, look).onPress([this] {
            saveAndLeave(mainmenu, slideUp);
        });

        // The handler reads popUp when the tap comes, not now, so it can be wired up before the
        // pop-up is made below.
        addPlate("reset", {248, 344}, Ui::resetGame, {254, 346}).onTap([this] { popUp->open(); });
        leadOn(addPlate("language", {714, 344}, Ui::selectLanguage, {720, 346}), selectlanguage, slideRight);
        leadOn(addPlate("credits", {480, 472}, Ui::credits, {480, 475}), credits2, fade);
        popUp = &add<ResetPopUp>(sceneCentre, *this, textSize);
    }

private:
    void addSliderCaption(Ui words, double y) {
        Label& caption = addLabel(game.texts()[words], {game.myFont(), textSize, 300, Align::right}, {324, y});
        caption.anchor = {1, 0.5};
        caption.tint = black;
    }

    /// The volume is heard at once, and saved when the player leaves.
    void addKnob(std::string scriptName, double y, double& setting, auto& player) {
        // The captures refer to the setting and the player themselves, not to this call's
        // parameters, so the knob can go on using them after addKnob has returned.
        const auto turnTo = [&setting, &player](double volume) {
            setting = volume;
            player.setVolume(volume);
        };
        add<VolumeKnob>({VolumeKnob::xOf(setting), y}, turnTo).named(std::move(scriptName));
    }

    Image& addPlate(std::string scriptName, Vec2 at, Ui words, Vec2 wordsAt) {
        Image& plate = addGlow(*this, std::move(scriptName), "btn_over.png", at);
        addInscription(*this, game.texts()[words], {game.myFont(), textSize}, wordsAt, plate.size);
        return plate;
    }

    void leadOn(Image& plate, SceneId scene, Transition transition) {
        // The scene and transition are copied, since the tap comes after this call has ended.
        plate.onTap([=, this, &plate] {
            playSFX("sfx_button");
            plate.alpha = pressedGlow;
            saveAndLeave(scene, transition);
        });
    }

    void saveAndLeave(SceneId scene, Transition transition) {
        game.saved.saveUserSettings();
        leave(scene, transition);
    }

    // A reference, so that the knobs change the settings that get saved and not a copy.
    UserSettings& settings = game.saved.userSettings;
    const double textSize = game.isEnglish() ? 34 : 28;
    ResetPopUp* popUp = nullptr;
};

} // namespace

std::unique_ptr<Scene> makeOptions(Game& game) { return std::make_unique<Options>(game); }

} // namespace vellmoor
