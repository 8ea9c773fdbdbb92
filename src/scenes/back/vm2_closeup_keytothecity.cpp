#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The key on the cellar wall, too big to carry until the ray has shrunk it.
class KeyToTheCity : public CloseUp {
public:
    explicit KeyToTheCity(Game& game)
        : CloseUp(game, storyOf(game).cityKeyShrunk ? "vm2_closeup_keytothecity_bg2.jpg"
                                                    : "vm2_closeup_keytothecity_bg1.jpg") {
        if (!gameData.cityKeyShrunk) describe("bigKey", sceneCentre, sceneArtSize, Text::keyToTheCity);
        Image& keyGone =
            touchableOverlay("littleKey", "vm2_closeup_keytothecity_key.jpg", {480, 515}, gameData.shrunkenKeyTaken);
        keyGone.onTap([this, &keyGone] {
            if (gameData.cityKeyShrunk && takeItem(gameData.shrunkenKeyTaken, invShrunkenKey, Text::shrunkenKeyTaken))
                keyGone.show();
        });
    }
};

} // namespace

std::unique_ptr<Scene> makeKeyToTheCity(Game& game) { return std::make_unique<KeyToTheCity>(game); }

} // namespace vellmoor
