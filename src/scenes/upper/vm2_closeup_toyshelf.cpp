#include "scenes/common/Place.hpp"
#include "scenes/common/TeddyBear.hpp"

#include <array>

namespace vellmoor {
namespace {

/// The toy shelf: a tin soldier, a wooden elephant, and a place on the left where a bear once sat. Whatever bear is
/// set there can be taken back, unless it is the purple one, which the shelf keeps.
class ToyShelf : public CloseUp {
public:
    explicit ToyShelf(Game& game) : CloseUp(game, "vm2_closeup_toyshelf_bg.jpg") {
        for (int colour = 0; colour < int(teddy::colourCount); ++colour)
            bears.at(colour) = &overlay(bearPictures.at(colour), {178, 336},
                                        gameData.teddyBearOnShelf && gameData.teddyBearColor == colour);
        hotspot("bearPlace", {160, 320}, {350, 400}).onTap([this] { tapBearPlace(); });
        describe("soldier", {510, 320}, {350, 400}, Text::toySoldier);
        describe("elephant", {860, 320}, {350, 400}, Text::toyElephant);
    }

private:
    static constexpr std::array<std::string_view, teddy::colourCount> bearPictures{
        "vm2_closeup_toyshelf_whitebear.jpg", "vm2_closeup_toyshelf_bluebear.jpg", "vm2_closeup_toyshelf_redbear.jpg",
        "vm2_closeup_toyshelf_purplebear.jpg"};

    Image& bear() { return *bears.at(gameData.teddyBearColor); }

    void tapBearPlace() {
        if (gameData.teddyBearOnShelf) takeBack();
        else useItem(invTeddyBear, Text::toyShelfGap, [this] { seat(); });
    }

    void seat() {
        playSFX("vm2_sfx_place_teddy_bear");
        useUp(invTeddyBear, gameData.teddyBearOnShelf);
        bear().show();
        if (gameData.teddyBearColor != teddy::purple) return;
        markHintDone(Hint::seatPurpleBear);
        after(500ms, [this] { leave(vm2_kidsroom); }).holdingBusy();
    }

    void takeBack() {
        remember(gameData.teddyBearOnShelf, false);
        updateInventory(invTeddyBear);
        bear().hide();
        playSFX("sfx_takeitem");
        popText(Text::teddyBearTaken);
    }

    std::array<Image*, teddy::colourCount> bears{};
};

} // namespace

std::unique_ptr<Scene> makeToyShelf(Game& game) { return std::make_unique<ToyShelf>(game); }

} // namespace vellmoor
