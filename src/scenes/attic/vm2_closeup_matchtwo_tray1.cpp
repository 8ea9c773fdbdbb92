#include "scenes/attic/MatchTray.hpp"

namespace vellmoor {
namespace {

constexpr std::string_view round = "vm2_closeup_matchtwo_tray2btn.png";
constexpr std::string_view square = "vm2_closeup_matchtwo_tray2abtn.png";

} // namespace

/// The top tray, the first the cabinet shows: five sewing buttons in round hollows round the rim, and six dominoes in
/// square ones down the middle, of which only 6 and 8 show the same pips. The first time, the covers wait for the
/// player to open them. The top two trays' pictures bear each other's numbers.
std::unique_ptr<Scene> makeMatchTwoTray1(Game& game) {
    return std::make_unique<PairTray>(game, LookAlikes{
                                                .tray = 1,
                                                .picture = "vm2_closeup_matchtwo_tray2_bg.jpg",
                                                .cells = {{1, {140, 163}, round},
                                                          {3, {275, 280}, round},
                                                          {4, {342, 105}, square},
                                                          {5, {612, 105}, square},
                                                          {6, {478, 222}, square},
                                                          {7, {478, 338}, square},
                                                          {8, {342, 455}, square},
                                                          {9, {612, 455}, square},
                                                          {10, {679, 280}, round},
                                                          {11, {816, 163}, round},
                                                          {12, {816, 398}, round}},
                                                .pair = {6, 8},
                                                .next = SceneId::vm2_closeup_matchtwo_tray2,
                                                .openedOnce = &GameData::matchTray1LidOpened,
                                            });
}

} // namespace vellmoor
