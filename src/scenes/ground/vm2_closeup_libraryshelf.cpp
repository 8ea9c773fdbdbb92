#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The polished top of the library's low shelf, where a little dust would not go unnoticed.
class LibraryShelf : public CloseUp {
public:
    explicit LibraryShelf(Game& game) : CloseUp(game, "vm2_closeup_libraryshelf_bg.jpg") {
        everywhere("shelf").onTap([this] {
            if (!gameData.dustBunniesOnShelf)
                useItem(invDustBunnies, Text::libraryShelfSpotless, [this] { putBunniesDown(); });
        });
    }

private:
    void putBunniesDown() {
        useUp(invDustBunnies, gameData.dustBunniesOnShelf);
        playSFX("vm2_sfx_place_dust_bunnies");
        bunnies.show();
    }

    Image& bunnies = overlay("vm2_closeup_libraryshelf_bunnies.jpg", {489, 465}, gameData.dustBunniesOnShelf);
};

} // namespace

std::unique_ptr<Scene> makeLibraryShelf(Game& game) { return std::make_unique<LibraryShelf>(game); }

} // namespace vellmoor
