#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The dining room of 1999, off the foyer and going nowhere else: the nutcracker on the hutch, the empty vase on its
/// stand, and the cuckoo clock over the table, whose cord comes down the wall frayed to the copper. Once a thing has
/// given up what it hides, its hotspot is closed.
class OldDiningRoom : public Room {
public:
    explicit OldDiningRoom(Game& game) : Room(game, "vm2_vm1_diningroom_bg.jpg", MapLocation::oldDiningRoom) {
        addHotspots();
    }

private:
    static constexpr Vec2 nutcracker{220, 243};
    static constexpr Vec2 vase{511, 377};
    static constexpr Vec2 clock{734, 40};
    static constexpr Vec2 wires{750, 300};
    static constexpr Vec2 objectSize{220, 200};

    void addHotspots() {
        hotspot("nutcracker", nutcracker, objectSize).onTap([this] {
            if (!gameData.chewedGumTaken) leave(vm2_vm1_closeup_nutcracker, zoomAndFade(nutcracker));
        });
        exit("wayBack", {1000, 250}, {250, 500}, {vm2_vm1_foyer, slideRight});
        hotspot("vase", vase, objectSize).onTap([this] {
            if (!gameData.waterproofMatchesTaken) leave(vm2_vm1_closeup_vase, zoomAndFade(vase));
        });
        hotspot("clock", clock, objectSize).onTap([this] {
            if (!gameData.frayedWiresTaped) leave(vm2_vm1_closeup_clock, zoomAndFade(clock));
            else if (!gameData.cuckooOrnamentTaken) leave(vm2_vm1_closeup_cuckoo, zoomAndFade(clock));
        });
        hotspot("frayedWires", wires, {240, 280}).onTap([this] {
            if (!gameData.frayedWiresTaped) leave(vm2_vm1_closeup_frayedwires, zoomAndFade(wires));
        });
    }

    bool taped = gameData.frayedWiresTaped;
    Image& tape = overlay("vm2_vm1_diningroom_tape.jpg", {790, 232}, taped);
    Image& vaseWithMatches =
        overlay("vm2_vm1_diningroom_vase1.jpg", vase, gameData.vaseFilled && !gameData.waterproofMatchesTaken);
    Image& vaseWithoutMatches =
        overlay("vm2_vm1_diningroom_vase2.jpg", vase, gameData.vaseFilled&& gameData.waterproofMatchesTaken);
    Image& cuckooWithOrnament =
        overlay("vm2_vm1_diningroom_cuckoo1.jpg", {735, 47}, taped && !gameData.cuckooOrnamentTaken);
    Image& cuckooWithoutOrnament =
        overlay("vm2_vm1_diningroom_cuckoo2.jpg", {735, 47}, taped&& gameData.cuckooOrnamentTaken);
};

} // namespace

std::unique_ptr<Scene> makeOldDiningRoom(Game& game) { return std::make_unique<OldDiningRoom>(game); }

} // namespace vellmoor
