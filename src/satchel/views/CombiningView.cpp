/*
 * Carries out a row of `combinations`: a tap on its spot passes through `combine` to `work`, which
 * settles hint, satchel and saved flag before the sound and `showWork` begin.
 */
#include "satchel/views/CombiningView.hpp"

#include "hud/Game.hpp"

namespace vellmoor {

CombiningView::CombiningView(Game& game, const Combination& row) : ItemView(game, row.subject), combination(row) {
    hotspot(std::string(row.spot), row.at, row.size).onTap([this] {
        // Once the work is done, the spot neither describes the item nor takes the tool again.
        if (!(gameData.*combination.done)) combine(combination.tool, combination.description, [this] { work(); });
    });
}

void CombiningView::work() {
    if (combination.step) markHintDone(*combination.step);
    if (combination.usedUp) updateInventory(*combination.usedUp, removeAndKeep, combination.spentAfter);
    changeInSatchel();
    remember(gameData.*combination.done);

    playSFX(combination.sound);
    showWork();
}

void CombiningView::changeInSatchel() {
    updateInventory(combination.changed, combination.result, combination.shown);
    // The view may be closed by then.
    engine.director.after(combination.heard, [&sound = game.sound] { sound.playSFX("sfx_takeitem"); });
}

} // namespace vellmoor
