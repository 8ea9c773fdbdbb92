#pragma once

#include "scenes/common/PictureButton.hpp"

namespace vellmoor {

/// Moves a talk or a story on. It is away until `appear`, and every press sends it away again with a flash:
///
///     ContinueButton& button = add<ContinueButton>({480, 570 + game.screen.yShift}, *this, [this] { sayMore(); });
class ContinueButton : public PictureButton {
public:
    ContinueButton(Engine& engine, GameScene& scene, Director::Action action, double captionSize = 32);

    /// Fades in after `delay`, and takes presses once it is nearly there.
    void appear(Duration delay = 0ms);
};

} // namespace vellmoor
