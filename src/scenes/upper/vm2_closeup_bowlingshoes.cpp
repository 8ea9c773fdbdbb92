#include "scenes/common/Place.hpp"

#include <fmt/format.h>
#include <optional>

namespace vellmoor {
namespace {

/// The cells of the rack, row by row from the top left. Shoe k belongs in cell k, as the scratched ticket shows.
constexpr std::array<Vec2, 9> cells{
    {{242, 119}, {480, 119}, {718, 119}, {242, 319}, {480, 319}, {718, 319}, {242, 518}, {480, 518}, {718, 518}}};

/// The closet's shoe rack: nine bowling shoes, swapped two at a time. Once every shoe stands where the scratched
/// ticket puts it, a panel slides out from the side carrying a glass doorknob.
class BowlingShoes : public CloseUp {
public:
    explicit BowlingShoes(Game& game) : CloseUp(game, "vm2_closeup_bowlingshoes_bg.jpg") {
        for (std::size_t shoe = 0; shoe < cells.size(); ++shoe) addShoe(shoe);
        Group& slot = maskedGroup("vm2_closeup_bowlingshoes_slidermask.jpg");
        const bool solved = gameData.bowlingShoesSolved;
        panel = &overlay(slot, "vm2_closeup_bowlingshoes_slider.jpg", solved ? panelOut : panelIn, solved);
        knob = &overlay(slot, "vm2_closeup_bowlingshoes_doorknob.jpg", solved ? knobOut : knobIn,
                        solved && !gameData.glassDoorknobTaken);
        knob->name = "doorknob";
        knob->hitTestable = solved && !gameData.glassDoorknobTaken;
        knob->onTap([this] {
            if (takeItem(gameData.glassDoorknobTaken, invGlassDoorknob, Text::doorknobTaken)) knob->hide();
        });
        // A rack finished before the ticket was scratched is right from the moment the player comes in, and is seen
        // to be so a moment later.
        if (accepted()) {
            solve();
            after(550ms, [this] { showSolved(); });
        }
    }

private:
    static constexpr Vec2 panelIn{361, 319};
    static constexpr Vec2 panelOut{599, 319};
    static constexpr Vec2 knobIn{39, 340};
    static constexpr Vec2 knobOut{277, 340};

    struct Shoe {
        Image* picture;
        Image* glow;
    };

    void addShoe(std::size_t index) {
        const Vec2 at = cells.at(gameData.bowlingShoeCell[index] - 1);
        Image& picture = touchableOverlay(fmt::format("shoe{}", index + 1),
                                          fmt::format("vm2_closeup_bowlingshoes_s{}.jpg", index + 1), at, true);
        Image& glow = overlay("vm2_closeup_bowlingshoes_glow.png", at);
        glow.blend = Blend::add;
        shoes.at(index) = {&picture, &glow};
        picture.onTap([this, index] {
            if (!gameData.bowlingShoesSolved) pick(index);
        });
    }

    void pick(std::size_t index) {
        if (!selected) {
            playSFX("sfx_click");
            selected = index;
            shoes.at(index).glow->show();
            shoes.at(index).glow->alpha = 0.4;
        } else if (*selected == index) {
            playSFX("sfx_click");
            deselect();
        } else {
            swapWith(index);
        }
    }

    void deselect() {
        shoes.at(*selected).glow->hide();
        selected.reset();
    }

    /// The two shoes change places at once, and the rack is saved as it now stands.
    void swapWith(std::size_t other) {
        playSFX("vm2_sfx_switch_shoes");
        auto rack = gameData.bowlingShoeCell;
        std::swap(rack.at(*selected), rack.at(other));
        remember(gameData.bowlingShoeCell, rack);
        for (const std::size_t moved : {*selected, other}) {
            const Vec2 at = cells.at(rack.at(moved) - 1);
            shoes.at(moved).picture->position = at;
            shoes.at(moved).glow->position = at;
        }
        deselect();
        check();
    }

    [[nodiscard]] bool inOrder() const {
        for (std::size_t shoe = 0; shoe < cells.size(); ++shoe)
            if (gameData.bowlingShoeCell[shoe] != static_cast<int>(shoe) + 1) return false;
        return true;
    }

    /// Until the ticket is scratched nobody knows the order, and a rack that happens to be right stays shut.
    [[nodiscard]] bool accepted() const {
        return gameData.lotteryTicketScratched && !gameData.bowlingShoesSolved && inOrder();
    }

    void check() {
        if (!accepted()) return;
        solve();
        showSolved();
    }

    void solve() {
        markHintDone(Hint::solveBowlingShoes);
        updateInventory(invScratchAndWinLotteryTicket, removeAndClose);
        remember(gameData.bowlingShoesSolved);
    }

    /// The drawer slides out of the rack's hollow upright with the knob in it; taps wait until it is out.
    void showSolved() {
        playSFX("vm2_sfx_solved_shoes");
        after(500ms, [this] {
            panel->show();
            knob->show();
        });
        animate(*panel, 1000ms).xTo(panelOut.x).ease(Ease::inOutQuad).after(500ms);
        animate(*knob, 1000ms).xTo(knobOut.x).ease(Ease::inOutQuad).after(500ms).holdingBusy().then([this] {
            knob->hitTestable = true;
        });
    }

    std::array<Shoe, 9> shoes{};
    std::optional<std::size_t> selected;
    Image* panel = nullptr;
    Image* knob = nullptr;
};

} // namespace

std::unique_ptr<Scene> makeBowlingShoes(Game& game) { return std::make_unique<BowlingShoes>(game); }

} // namespace vellmoor
