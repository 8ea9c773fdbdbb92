#include "scenes/common/Place.hpp"
#include "scenes/upper/CabinetBoard.hpp"

#include <fmt/format.h>

namespace vellmoor {
namespace {

/// Inside the medicine cabinet: nine bottles, jars and tins on three glass shelves. Tap one, then another, and the
/// two change places. Their colours and signs are those of the racked billiard balls; only once those have been
/// seen racked does the cabinet take the order, and it lifts the tub.
class MedicineCabinet : public CloseUp {
public:
    explicit MedicineCabinet(Game& game) : CloseUp(game, "vm2_closeup_medicinecabinet_bg.jpg") {
        for (int thing = 1; thing <= CabinetBoard::size; ++thing) addThing(thing);
        // Set right before the balls were racked, it is taken now, and shows it once the view has settled.
        if (takesTheOrder()) solve();
        after(550ms, [this] { showIfSolved(); }).holdingBusy();
    }

private:
    struct Thing {
        Group* group;
        Image* glow;
    };

    static constexpr Vec2 cellCentre(int cell) {
        constexpr std::array<double, 3> columns{248, 480, 712};
        constexpr std::array<double, 3> rows{120, 320, 519};
        return {columns.at((cell - 1) % 3), rows.at((cell - 1) / 3)};
    }

    void addThing(int thing) {
        Group& group = board.addGroup(cellCentre(cells.cellOf(thing)));
        Image& picture = group.addImage(fmt::format("vm2_closeup_medicinecabinet_item{}.png", thing));
        Image& glow = group.addImage(fmt::format("vm2_closeup_medicinecabinet_item{}_glow.png", thing));
        glow.blend = Blend::add;
        glow.hide();
        picture.named(fmt::format("item{}", thing));
        picture.onTap([this, thing] { tap(thing); });
        things.at(thing - 1) = {&group, &glow};
    }

    Thing& thingAt(int thing) { return things.at(thing - 1); }

    void tap(int thing) {
        if (gameData.medicineCabinetSolved) return;
        if (selected == 0) {
            playSFX("sfx_click");
            selected = thing;
            thingAt(thing).glow->show();
        } else if (selected == thing) {
            playSFX("sfx_click");
            thingAt(thing).glow->hide();
            selected = 0;
        } else {
            swapWith(thing);
        }
    }

    /// The new order, and the cabinet taking it, are saved as the two set off; the chime waits until they stand.
    void swapWith(int thing) {
        const int first = std::exchange(selected, 0);
        playSFX("vm2_sfx_switch_medicinecabinet_items");
        cells.swap(first, thing);
        if (takesTheOrder()) solve();
        else saveGameData();
        thingAt(first).glow->hide();
        thingAt(first).group->toFront();
        thingAt(thing).group->toFront();
        slide(first);
        slide(thing).then([this] { showIfSolved(); });
    }

    Animation slide(int thing) {
        return animate(*thingAt(thing).group, 400ms)
            .moveTo(cellCentre(cells.cellOf(thing)))
            .ease(Ease::inOutQuad)
            .holdingBusy();
    }

    /// Nothing is taken until the balls have been racked, so the order cannot be found by trying.
    [[nodiscard]] bool takesTheOrder() const { return gameData.billiardBallsRacked && cells.isSolved(); }

    void solve() {
        markHintDone(Hint::solveMedicineCabinet);
        remember(gameData.medicineCabinetSolved);
    }

    void showIfSolved() {
        if (!gameData.medicineCabinetSolved) return;
        playSFX("vm2_sfx_solved_medicine_cabinet");
        after(500ms, [this] { leave(vm2_bathroom); }).holdingBusy();
    }

    CabinetBoard cells{gameData.cabinetItemCell};
    Group& board = addGroup();
    std::array<Thing, CabinetBoard::size> things{};
    /// The thing picked up first, or 0.
    int selected = 0;
};

} // namespace

std::unique_ptr<Scene> makeMedicineCabinet(Game& game) { return std::make_unique<MedicineCabinet>(game); }

} // namespace vellmoor
