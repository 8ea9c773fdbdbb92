/*
 * Draws the cupids and plays a tap in their close-ups: the position moves on a step, the frame
 * follows it, and the pair is then judged together.
 */
#include "scenes/oldhouse/Cupids.hpp"

namespace vellmoor {
namespace {

constexpr Vec2 closeUpFrame{436, 350};
constexpr Vec2 leftCupidAt{559, 226};

} // namespace

Sprite& addCupid(Group& where, std::string_view sheet, Vec2 at, Vec2 frameSize, int position) {
    Sprite& cupid = where.add<Sprite>(at, Sheet{std::string(sheet), frameSize});
    // The aims double as frame numbers: positions 0, 1, 2 and 3 show frames 2, 3, 2 and 1.
    cupid.setFrame(Cupids::aimAt(position));
    return cupid;
}

CupidCloseUp::CupidCloseUp(Game& game, Side side)
    : CloseUp(game, "vm2_vm1_closeup_cupid_bg.jpg"),
      cupid(addCupid(*this, "vm2_vm1_imagesheet_closeupcupid.jpg",
                     side == Side::left ? leftCupidAt : Vec2{2 * sceneCentre.x - leftCupidAt.x, leftCupidAt.y},
                     closeUpFrame, side == Side::left ? gameData.cupidLeftTurns : gameData.cupidRightTurns)) {
    if (side == Side::right) {
        background.scale.x = -1;
        cupid.scale.x = -1;
    }
}

void CupidCloseUp::turn(int& position) {
    playSFX("vm2_vm1_sfx_move_arrow");
    // Saved before the check below, which reads both cupids from gameData and not from this
    // argument.
    remember(position, Cupids::turned(position));
    cupid.setFrame(Cupids::aimAt(position));
    if (!Cupids::aimedTogether(gameData.cupidArrowPlaced, gameData.cupidLeftTurns, gameData.cupidRightTurns)) return;
    remember(gameData.cupidsSolved);
    markHintDone(Hint::aimCupids);
    // The last aim stays in view for half a second before the scene changes.
    after(500ms, [this] { leave(vm2_vm1_aroundcorner); }).holdingBusy();
}

} // namespace vellmoor
