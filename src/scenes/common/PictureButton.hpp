#pragma once

#include "scenes/common/GameScene.hpp"

namespace vellmoor {

/// A button's two pictures, which are lettered in English, and the same words in the player's language.
struct ButtonLook {
    std::string_view name; ///< What a play script calls it.
    std::string_view plain;
    std::string_view lit;
    Ui words;
    double captionSize = 30;
};

inline constexpr ButtonLook continueLook{"continue", "continue_btn_up.png", "continue_btn_over.png", Ui::continueGame};
inline constexpr ButtonLook optionsLook{"options", "options_btn_up.png", "options_btn_over.png", Ui::options};
inline constexpr ButtonLook mainMenuLook{"mainMenu", "mainmenu_btn.png", "mainmenu_btn_over.png", Ui::mainMenu};

/// A button that lights up under the mouse, with its translation in brackets beside it:
///
///     add<PictureButton>({480, 580}, *this, optionsLook).onPress([this] { leave(options); });
class PictureButton : public Group {
public:
    /// It listens to the mouse until the scene's clean-up, so it must not be removed before that.
    PictureButton(Engine& engine, GameScene& scene, const ButtonLook& look);

    /// A press clicks and lights the button before it acts.
    void onPress(Director::Action action);
    /// Writes the caption anew, in the present language.
    void translate();

    /// While false, it ignores taps and the mouse.
    bool enabled = true;
    /// While it fades in, it takes presses from here on.
    double readableAlpha = 0.8;

    Image& plain;
    Image& lit;
    Label& caption;

protected:
    GameScene& scene;

private:
    ButtonLook look;
};

/// On a desktop, tells whenever the mouse moves whether it is over `area`; but not while `busy` is raised, nor after
/// the scene's clean-up. The area is taken at scale 1, so it may grow in answer.
void onHover(GameScene& scene, const Shape& area, std::function<void(bool isOver)> listener);

} // namespace vellmoor
