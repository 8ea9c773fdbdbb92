#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The garden gnome, the first super item. Taking him starts the lesson on how those work.
class Gnome : public CloseUp {
public:
    explicit Gnome(Game& game) : CloseUp(game, "vm2_closeup_gnome_bg.jpg") {
        hear(crickets, 0.2);
        emptyPlace.onTap([this] { take(); });
    }

private:
    void take() {
        if (!takeItem(gameData.gardenGnomeTaken, invGardenGnome, Text::gnomeTaken)) return;
        emptyPlace.show();
        if (gameData.superItemTutorialDone) return;

        // The lesson waits for his icon, and meanwhile the player must not get away to the menu.
        hud.superItemTutorialIsActive = true;
        after(200ms, [this] { hud.doSuperItemTutuorial(); }).holdingBusy();
    }

    Image& emptyPlace = touchableOverlay("gnome", "vm2_closeup_gnome_gnome.jpg", {634, 321}, gameData.gardenGnomeTaken);
};

} // namespace

std::unique_ptr<Scene> makeGnome(Game& game) { return std::make_unique<Gnome>(game); }

} // namespace vellmoor
