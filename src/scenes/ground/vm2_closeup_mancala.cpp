/*
 * Shows the board's stones and turns pairs of taps into swaps. The rules object knows which pit
 * holds which stone, and the pictures are placed from it, so a swap changes the rules first and
 * moves the pictures after. Each swap is saved before its animation starts, and a solving one
 * leaves the scene when the wobble ends.
 */
#include "scenes/common/Place.hpp"
#include "scenes/ground/MancalaBoard.hpp"

#include <fmt/format.h>

namespace vellmoor {
namespace {

/// Where each pit of the board lies, pit 1 first.
constexpr std::array<Vec2, MancalaBoard::stones> pitCentres{{{226, 100},
                                                             {352, 100},
                                                             {478, 100},
                                                             {604, 100},
                                                             {731, 100},
                                                             {226, 246},
                                                             {731, 246},
                                                             {226, 392},
                                                             {731, 392},
                                                             {226, 538},
                                                             {352, 538},
                                                             {478, 538},
                                                             {604, 538},
                                                             {731, 538}}};

// Pits count from 1 and the array from 0: pit 6 is entry 5, at {226, 246}. A pit outside the board
// makes at() throw.
Vec2 centreOf(int pit) { return pitCentres.at(pit - 1); }

/// The mancala board on the living-room table. Two taps swap two stones; once the hole in one has been made, the
/// board opens the fireplace when its colours match the ring on the mini golf's sign.
class Mancala : public CloseUp {
public:
    explicit Mancala(Game& game) : CloseUp(game, "vm2_closeup_mancala_bg.jpg") {
        Group& board = addGroup();
        for (int stone = 1; stone <= MancalaBoard::stones; ++stone) placeStone(board, stone);
    }

private:
    // Pointers, not references, so that the array can start out empty and be filled by placeStone.
    // The group sits on the pit, while the picture wobbles within it.
    struct Stone {
        Group* group;
        Image* glow;
        Image* picture;
    };

    void placeStone(Group& board, int stone) {
        Group& group = board.addGroup(centreOf(rules.pitOf(stone)));
        Image& glow = group.addImage("vm2_closeup_mancala_glow.png");
        glow.blend = Blend::add;
        glow.hide();
        // The glow takes the stone's taps, and must do so while hidden, as it is whenever the
        // stone is not selected.
        glow.hitTestable = true;
        glow.name = fmt::format("stone{}", stone);
        Image& picture = group.addImage(fmt::format("vm2_closeup_mancala_p{}.png", stone));
        stones.at(stone - 1) = {&group, &glow, &picture};
        glow.onTap([this, stone] { tapStone(stone); });
    }

    // Tapping 3 and then 3 again clears the choice; tapping 3 and then 8 swaps them.
    void tapStone(int stone) {
        playSFX("vm2_sfx_mancala_switch");
        if (!selected) {
            selected = stone;
            glowOf(stone).show();
        } else if (*selected == stone) {
            glowOf(stone).hide();
            selected.reset();
        } else {
            swap(*selected, stone);
        }
    }

    // The two stones change pits at once, and the move is saved; then they settle in with a wobble.
    void swap(int chosen, int tapped) {
        glowOf(chosen).hide();
        rules.swap(chosen, tapped);
        gameData.mancalaPiecePos = rules.pits();
        // Worked out once, after the rules have swapped, so the solved flag goes into the same
        // save as the new positions and the callback below acts on the same answer.
        const bool solves = gameData.holeInOneMade && rules.showsPattern();
        if (solves) {
            markHintDone(Hint::solveMancala);
            gameData.mancalaSolved = true;
        }
        saveGameData();

        settle(chosen);
        // Both wobbles last 1000 ms, so waiting for the second covers the first. The selection is
        // kept until then.
        settle(tapped).holdingBusy().then([this, solves] {
            selected.reset();
            if (solves) leave(vm2_livingroom);
        });
    }

    // Needs the rules already swapped, since it reads the stone's new pit from them. The group
    // jumps there at once; the picture starts up to 5 off on each axis and springs back to the
    // group's centre.
    Animation settle(int stone) {
        Stone& it = stones.at(stone - 1);
        it.group->position = centreOf(rules.pitOf(stone));
        Random& random = engine.random;
        it.picture->position = {static_cast<double>(random.between(-5, 5)), static_cast<double>(random.between(-5, 5))};
        return animate(*it.picture, 1000ms).moveTo({0, 0}).ease(Ease::outElastic);
    }

    Image& glowOf(int stone) { return *stones.at(stone - 1).glow; }

    // Starts from the saved positions; swap writes pits() back after each move.
    MancalaBoard rules{gameData.mancalaPiecePos};
    std::array<Stone, MancalaBoard::stones> stones{};
    std::optional<int> selected;
};

} // namespace

std::unique_ptr<Scene> makeMancala(Game& game) { return std::make_unique<Mancala>(game); }

} // namespace vellmoor
