#include "scenes/common/Place.hpp"
#include "scenes/oldhouse/TelevisionSnow.hpp"

namespace vellmoor {
namespace {

/// The children's room of 1999, off the upstairs hall: an old television on a low cabinet that gives nothing but
/// snow, a corkboard of drawings and notes over the desk, and a bed with a playing card lost beneath it.
class OldKidsRoom : public Room {
public:
    explicit OldKidsRoom(Game& game) : Room(game, "vm2_vm1_kidsroom_bg.jpg", MapLocation::oldKidsRoom) {
        const bool fitted = gameData.tvAntennaFitted;
        hearTheSnowAcrossTheRoom(*this);
        // An antenna fitted just before the game was killed still owes its page; for a page unlocked already it does
        // nothing.
        if (fitted) hud.takeNote(JournalPage::page7);
        overlay("vm2_vm1_kidsroom_card.jpg", underBed, !gameData.underBedCardTaken);
        overlay("vm2_vm1_kidsroom_rabbitears.jpg", {205, 241}, fitted);
        addHotspots();
    }

private:
    static constexpr Vec2 television{205, 260};
    static constexpr Vec2 underBed{590, 515};

    void addHotspots() {
        hotspot("television", television, {220, 150}).onTap([this] {
            if (!gameData.tvAntennaFitted) leave(vm2_vm1_closeup_television, zoomAndFade(television));
        });
        zoomIn("corkboard", {325, 85}, {300, 200}, vm2_vm1_closeup_corkboard);
        hotspot("card", underBed, {150, 120}).onTap([this] {
            if (!gameData.underBedCardTaken) leave(vm2_vm1_closeup_underbed, zoomAndFade(underBed));
        });
        wayBack({vm2_vm1_upstairshall});
    }
};

} // namespace

std::unique_ptr<Scene> makeOldKidsRoom(Game& game) { return std::make_unique<OldKidsRoom>(game); }

} // namespace vellmoor
