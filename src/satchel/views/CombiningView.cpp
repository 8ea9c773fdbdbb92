#include "satchel/views/CombiningView.hpp"

namespace vellmoor {

CombiningView::CombiningView(Game& game, const Combination& row) : ItemView(game, row.subject), combination(row) {
    hotspot(std::string(row.spot), row.at, row.size).onTap([this] {
        if (!(gameData.*combination.done)) combine(combination.tool, combination.description, [this] { work(); });
    });
}

void CombiningView::work() {
    if (combination.step) markHintDone(*combination.step);
    if (combination.usedUp) updateInventory(*combination.usedUp, removeAndKeep);
    turnInto(combination.changed, combination.result, combination.shown, combination.heard);
    remember(gameData.*combination.done);

    playSFX(combination.sound);
    showWork();
}

} // namespace vellmoor
