#include "scenes/attic/MatchTray.hpp"

namespace vellmoor {
namespace {

/// Fourteen compartments in rows of five, five and four, the short row to the right.
std::vector<TrayCell> fourteenPockets() {
    constexpr std::array<double, 5> columns{153, 315, 477, 639, 801};
    constexpr std::array<double, 3> rows{126, 281, 436};
    std::vector<TrayCell> cells;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = row == 2 ? 1 : 0; column < columns.size(); ++column) {
            const int number = static_cast<int>(cells.size()) + 1;
            cells.push_back({number, {columns.at(column), rows.at(row)}, "vm2_closeup_matchtwo_tray1btn.png"});
        }
    }
    return cells;
}

} // namespace

/// The second tray: fourteen old keys, each with a bow and a bit of its own but for 7 and 14, which are twins.
std::unique_ptr<Scene> makeMatchTwoTray2(Game& game) {
    return std::make_unique<PairTray>(game, LookAlikes{
                                                .tray = 2,
                                                .picture = "vm2_closeup_matchtwo_tray1_bg.jpg",
                                                .cells = fourteenPockets(),
                                                .pair = {7, 14},
                                                .next = SceneId::vm2_closeup_matchtwo_tray3,
                                            });
}

} // namespace vellmoor
