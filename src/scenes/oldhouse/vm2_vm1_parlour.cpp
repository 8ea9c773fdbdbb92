#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The parlour of 1999, between the foyer and the kitchen: a gumball machine by the wall, four carved falcons on a
/// high shelf, and a card table laid for a game of pairs, with a drawer under its top. The room only shows how far
/// each puzzle has come; its close-ups do the rest, and each closes once it has given up its last item. The foyer
/// lies beyond the left edge.
class OldParlour : public Room {
public:
    explicit OldParlour(Game& game) : Room(game, "vm2_vm1_parlour_bg.jpg", MapLocation::oldParlour) {
        showProgress();
        addHotspots();
    }

private:
    static constexpr Vec2 shelf{394, 73};
    static constexpr Vec2 cards{783, 449};
    static constexpr Vec2 drawer{789, 535};

    void showProgress() {
        const bool falcon = gameData.woodenFalconPlaced;
        const bool opened = falcon && gameData.falconsSolved;
        overlay("vm2_vm1_parlour_falcons1.jpg", shelf, falcon);
        overlay("vm2_vm1_parlour_falcons2.jpg", shelf, opened);
        overlay("vm2_vm1_parlour_falcons3.jpg", shelf, opened && !gameData.sealedOilCanTaken);
        overlay("vm2_vm1_parlour_falcons4.jpg", shelf, opened && gameData.sealedOilCanTaken);
        overlay("vm2_vm1_parlour_cards1.jpg", cards, gameData.playingCardPlaced);
        overlay("vm2_vm1_parlour_cards2.jpg", cards, gameData.cardTableSolved);
        overlay("vm2_vm1_parlour_draweropen1.jpg", drawer, gameData.cardTableSolved && !gameData.silverKeyTaken);
        overlay("vm2_vm1_parlour_draweropen2.jpg", drawer, gameData.cardTableSolved && gameData.silverKeyTaken);
    }

    void addHotspots() {
        exit("wayBack", {-76, 363}, {337, 726}, {vm2_vm1_foyer, slideLeft});
        exit("kitchenDoor", {652, 166}, {110, 328}, {vm2_vm1_kitchen});
        hotspot("gumballMachine", {184, 300}, {168, 186}).onTap([this] {
            if (!gameData.gumballTaken) leave(vm2_vm1_closeup_gumball);
        });
        hotspot("falconShelf", {400, 70}, {228, 134}).onTap([this] {
            if (!gameData.sealedOilCanTaken) leave(vm2_vm1_closeup_falcons);
        });
        hotspot("cardTable", {764, 492}, {260, 192}).onTap([this] {
            if (!gameData.cardTableSolved) leave(vm2_vm1_closeup_cards);
            else if (!gameData.silverKeyTaken) leave(vm2_vm1_closeup_concentrationdrawer);
        });
        describe("armchair", {396, 360}, {234, 242}, Text::parlorArmchair);
    }
};

} // namespace

std::unique_ptr<Scene> makeOldParlour(Game& game) { return std::make_unique<OldParlour>(game); }

} // namespace vellmoor
