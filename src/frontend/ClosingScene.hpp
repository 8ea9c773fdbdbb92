#pragma once

#include "scenes/common/ContinueButton.hpp"

namespace vellmoor {

/// One of the last scenes of the story: a picture, perhaps a held text, and a Continue button that fades in after a
/// pause and takes a press from the moment it begins to show. There is no other way on, and no way back.
class ClosingScene : public GameScene {
protected:
    ClosingScene(Game& game, Duration pauseBeforeButton);

    /// What the Continue button does once it has been pressed. A scene brings the button to the front when it has laid
    /// out its pictures.
    virtual void goOn() = 0;

    ContinueButton& button;
};

} // namespace vellmoor
